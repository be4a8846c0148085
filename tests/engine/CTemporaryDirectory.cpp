#include "tests/engine/CTemporaryDirectory.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

CTemporaryDirectory::CTemporaryDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
    {
        throw std::runtime_error("mkdtemp failed");
    }
    mPath = pattern;
}

CTemporaryDirectory::~CTemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path CTemporaryDirectory::WriteFile(const std::string& aName,
                                                     const std::string& aContents) const
{
    const std::filesystem::path path = mPath / aName;
    std::ofstream(path, std::ios::binary) << aContents;
    return path;
}
