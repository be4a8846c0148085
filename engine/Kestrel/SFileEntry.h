#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Kestrel
{

// A regular file of the local directory as the file system reports it.
struct SFileEntry
{
    std::string FullName;                                // the full path of the file
    std::uint64_t Size = 0;                              // in bytes
    std::chrono::system_clock::time_point LastWriteTime; // last modification
};

} // namespace Kestrel
