#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Util
{

// What reading a whole file found.
struct SWholeFile
{
    enum class EState : std::int32_t
    {
        // Nothing is there (a symbolic link to nothing counts as nothing).
        Missing = 0,
        // mBytes holds the file.
        Read = 1,
        // Something is there that cannot be read as a file; mFailure says why.
        Unreadable = 2,
    };

    EState mState = EState::Missing;
    std::vector<std::uint8_t> mBytes;
    std::string mFailure;
};

// Reads the regular file aPath (through symbolic links) whole when it holds at most
// aLimit bytes. Never blocks on a named pipe and never throws for what is found there:
// a directory, a pipe, a file without read permission or a larger file is Unreadable.
SWholeFile ReadWholeFile(const std::filesystem::path& aPath, std::size_t aLimit);

} // namespace Util
