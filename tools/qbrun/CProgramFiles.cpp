#include "tools/qbrun/CProgramFiles.h"

#include "qbasic/System/CProgramFileName.h"
#include "util/CFileStream.h"

namespace QBRun
{

CProgramFiles::CProgramFiles(std::filesystem::path aDataDirectory, std::filesystem::path aSaveDirectory,
                             std::ostream& aLog)
    : mDataDirectory(std::move(aDataDirectory)), mSaveDirectory(std::move(aSaveDirectory)), mLog(aLog)
{
}

std::unique_ptr<Util::IByteStream> CProgramFiles::Open(const std::string& aPath)
{
    using QBasic::System::CProgramFileName;
    if (const char* refusal = CProgramFileName::Refusal(aPath))
    {
        mLog << CProgramFileName::RefusalLog(aPath, refusal) << '\n';
        return nullptr;
    }
    if (CProgramFileName::IsSaveFile(aPath))
    {
        return Util::CFileStream::Open(mSaveDirectory / aPath, Util::CFileStream::EAccess::ReadWrite);
    }
    return Util::CFileStream::Open(mDataDirectory / aPath, Util::CFileStream::EAccess::Read);
}

void CProgramFiles::Close(std::unique_ptr<Util::IByteStream> aStream)
{
    aStream.reset();
}

} // namespace QBRun
