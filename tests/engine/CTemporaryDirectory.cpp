/*
 * Makes a uniquely named directory under the system's temporary folder, named from random numbers,
 * and gives up after 100 taken names. The destructor removes it and everything in it. WriteFile
 * puts files inside it.
 */
#include "tests/engine/CTemporaryDirectory.h"

#include <fstream>
#include <random>
#include <stdexcept>

CTemporaryDirectory::CTemporaryDirectory()
{
    // create_directory answers false for a name that is taken, so two tests never share one.
    std::random_device source;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const auto candidate = std::filesystem::temp_directory_path() / ("kestrel-test-" + std::to_string(source()));
        if (std::filesystem::create_directory(candidate))
        {
            mPath = candidate;
            return;
        }
    }
    // Reached only when all 100 random names were already taken.
    throw std::runtime_error("no fresh temporary directory could be made");
}

CTemporaryDirectory::~CTemporaryDirectory()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path CTemporaryDirectory::WriteFile(const std::string& aName,
                                                     const std::string& aContents) const
{
    const std::filesystem::path path = mPath / aName;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << aContents;
    return path;
}
