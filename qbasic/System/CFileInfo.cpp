#include "qbasic/System/CFileInfo.h"

#include "util/Contracts.h"

namespace QBasic::System
{

CFileInfo::CFileInfo(Program::EFileMode aMode, std::unique_ptr<Util::IByteStream> aDataStream)
    : mMode(aMode), mDataStream(std::move(aDataStream))
{
    Util::Require(mDataStream != nullptr, "an open file has a stream");
}

} // namespace QBasic::System
