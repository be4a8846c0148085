#include "util/CNativeFile.h"

#include <algorithm>
#include <windows.h>

namespace Util
{

namespace
{

HANDLE AsHandle(std::intptr_t aHandle)
{
    return reinterpret_cast<HANDLE>(aHandle);
}

// ReadFile and WriteFile move at most a DWORD of bytes per call.
constexpr std::size_t LargestTransfer = 1u << 30;

OVERLAPPED At(std::int64_t aOffset)
{
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(aOffset) & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(aOffset) >> 32);
    return position;
}

} // namespace

std::unique_ptr<CNativeFile> CNativeFile::Open(const std::filesystem::path& aPath, bool aWritable)
{
    // Other programs may read, write, rename or delete the file meanwhile, as on Linux;
    // without FILE_FLAG_BACKUP_SEMANTICS a folder does not open.
    const HANDLE handle = ::CreateFileW(aPath.c_str(), aWritable ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        aWritable ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
    {
        return nullptr;
    }
    LARGE_INTEGER size{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &size))
    {
        ::CloseHandle(handle);
        return nullptr;
    }
    return std::unique_ptr<CNativeFile>(new CNativeFile(reinterpret_cast<std::intptr_t>(handle), size.QuadPart));
}

CNativeFile::~CNativeFile()
{
    ::CloseHandle(AsHandle(mHandle));
}

std::size_t CNativeFile::ReadAt(std::int64_t aOffset, std::span<std::uint8_t> aBuffer)
{
    std::size_t done = 0;
    while (done < aBuffer.size())
    {
        OVERLAPPED position = At(aOffset + static_cast<std::int64_t>(done));
        DWORD count = 0;
        const auto wanted = static_cast<DWORD>(std::min(aBuffer.size() - done, LargestTransfer));
        // At the end of the file ReadFile fails with ERROR_HANDLE_EOF: nothing more to read.
        if (!::ReadFile(AsHandle(mHandle), aBuffer.data() + done, wanted, &count, &position) || count == 0)
        {
            break;
        }
        done += count;
    }
    return done;
}

std::size_t CNativeFile::WriteAt(std::int64_t aOffset, std::span<const std::uint8_t> aData)
{
    std::size_t done = 0;
    while (done < aData.size())
    {
        OVERLAPPED position = At(aOffset + static_cast<std::int64_t>(done));
        DWORD count = 0;
        const auto wanted = static_cast<DWORD>(std::min(aData.size() - done, LargestTransfer));
        if (!::WriteFile(AsHandle(mHandle), aData.data() + done, wanted, &count, &position) || count == 0)
        {
            break;
        }
        done += count;
    }
    return done;
}

} // namespace Util
