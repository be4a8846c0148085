#include "qbasic/System/CFileInfo.h"

#include "util/CTextDecoder.h"
#include "util/Contracts.h"

namespace QBasic::System
{

CFileInfo::CFileInfo(Program::EFileMode aMode, std::unique_ptr<Util::IByteStream> aDataStream)
    : mMode(aMode), mDataStream(std::move(aDataStream))
{
    Util::Require(mDataStream != nullptr, "an open file has a stream");
}

Util::EEncoding CFileInfo::TextEncoding()
{
    if (!mTextEncoding)
    {
        mTextEncoding = Util::CTextDecoder::DetectEncoding(*mDataStream);
    }
    return *mTextEncoding;
}

} // namespace QBasic::System
