#include "tools/qbrun/CProgramFiles.h"

#include "util/CFileStream.h"

namespace QBRun
{

CProgramFiles::CProgramFiles(std::filesystem::path aDataDirectory, std::filesystem::path aSaveDirectory)
    : mDataDirectory(std::move(aDataDirectory)), mSaveDirectory(std::move(aSaveDirectory))
{
}

std::unique_ptr<Util::IByteStream> CProgramFiles::Open(const std::string& aPath)
{
    if (!IsPlainFileName(aPath))
    {
        return nullptr;
    }
    if (aPath.ends_with(".sav"))
    {
        return Util::CFileStream::Open(mSaveDirectory / aPath, Util::CFileStream::EAccess::ReadWrite);
    }
    return Util::CFileStream::Open(mDataDirectory / aPath, Util::CFileStream::EAccess::Read);
}

void CProgramFiles::Close(std::unique_ptr<Util::IByteStream> aStream)
{
    aStream.reset();
}

bool CProgramFiles::IsPlainFileName(const std::string& aName)
{
    return !aName.empty() && aName != "." && aName != ".." && aName.find_first_of("/\\") == std::string::npos;
}

} // namespace QBRun
