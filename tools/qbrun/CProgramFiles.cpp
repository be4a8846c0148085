#include "tools/qbrun/CProgramFiles.h"

#include "tools/qbrun/CFileStream.h"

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
        return CFileStream::Open(mSaveDirectory / aPath, CFileStream::EAccess::ReadWrite);
    }
    return CFileStream::Open(mDataDirectory / aPath, CFileStream::EAccess::ReadOnly);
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
