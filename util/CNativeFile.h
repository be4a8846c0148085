#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Util
{

// An open regular file of the operating system, read and written at given offsets.
// One implementation per system (Posix/, Win32/); the file closes with the object.
class CNativeFile
{
  public:
    // Opens the regular file aPath for reading, or for reading and writing (creating a
    // missing file empty, keeping an existing file's contents). Null when it cannot be
    // opened or is no regular file (a folder, a device).
    static std::unique_ptr<CNativeFile> Open(const std::filesystem::path& aPath, bool aWritable);

    ~CNativeFile();
    CNativeFile(const CNativeFile&) = delete;
    CNativeFile& operator=(const CNativeFile&) = delete;

    std::int64_t Size() const { return mSize; }
    // Reads up to aBuffer.size() bytes from aOffset; fewer at the end of the file, 0 on a
    // failure or past the end.
    std::size_t ReadAt(std::int64_t aOffset, std::span<std::uint8_t> aBuffer);
    // Writes aData at aOffset (past the end, the file grows); returns how many bytes were
    // written, fewer on a failure such as a full disk.
    std::size_t WriteAt(std::int64_t aOffset, std::span<const std::uint8_t> aData);

  private:
    CNativeFile(std::intptr_t aHandle, std::int64_t aSize) : mHandle(aHandle), mSize(aSize) {}

    std::intptr_t mHandle; // the system's file descriptor or handle
    std::int64_t mSize;    // the size at opening
};

} // namespace Util
