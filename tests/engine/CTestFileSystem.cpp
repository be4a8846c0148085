/*
 * Maps data and local file names onto the Data and Local folders under a test root. Data is made
 * when the object is built. Local is made again on each request, unless mLocalDirectoryBroken
 * makes every request throw.
 */
#include "tests/engine/CTestFileSystem.h"

#include <stdexcept>

CTestFileSystem::CTestFileSystem(const std::filesystem::path& aRoot) : mRoot(aRoot)
{
    std::filesystem::create_directory(mRoot / "Data");
}

std::string CTestFileSystem::GetDataFilePath(const std::string& aFileName) const
{
    return (mRoot / "Data" / aFileName).string();
}

std::string CTestFileSystem::GetLocalFilePath(const std::string& aFileName) const
{
    return (std::filesystem::path(GetLocalDirectoryPath()) / aFileName).string();
}

std::string CTestFileSystem::GetLocalDirectoryPath() const
{
    if (mLocalDirectoryBroken)
    {
        throw std::runtime_error("Local data directory already exists as a file");
    }
    // create_directory does nothing when the folder already exists, so repeated calls are
    // harmless.
    std::filesystem::create_directory(mRoot / "Local");
    return (mRoot / "Local").string();
}
