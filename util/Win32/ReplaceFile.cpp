#include "util/ReplaceFile.h"

#include "util/FollowLinks.h"
#include "util/Win32/SystemErrorText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <windows.h>

// windows.h names its own ReplaceFile function through a macro, which would rename ours here.
#undef ReplaceFile

namespace Util
{

namespace
{

bool WriteAll(HANDLE aFile, std::span<const std::uint8_t> aBytes)
{
    while (!aBytes.empty())
    {
        DWORD written = 0;
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(aBytes.size(), 1u << 30));
        if (!::WriteFile(aFile, aBytes.data(), wanted, &written, nullptr))
        {
            return false;
        }
        if (written == 0)
        {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        aBytes = aBytes.subspan(written);
    }
    return true;
}

} // namespace

std::string ReplaceFile(const std::filesystem::path& aPath, std::span<const std::uint8_t> aBytes)
{
    const std::filesystem::path target = FollowLinks(aPath);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
    {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        {
            return std::strerror(EISDIR);
        }
        // A read-only file stays read-only: renaming over it would replace it all the same.
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        {
            return SystemErrorText(ERROR_ACCESS_DENIED);
        }
    }
    else if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND)
    {
        return SystemErrorText(error);
    }

    std::filesystem::path temporary = target;
    temporary += ".new";
    // CREATE_ALWAYS also clears what a run stopped while writing left behind: the old file is whole.
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        return SystemErrorText(::GetLastError());
    }
    bool written = WriteAll(file, aBytes) && ::FlushFileBuffers(file);
    DWORD failure = ::GetLastError();
    ::CloseHandle(file);
    // Write-through: the rename is on the disk when the call returns, as the folder sync does on Linux.
    if (written &&
        !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        written = false;
        failure = ::GetLastError();
    }
    if (!written)
    {
        ::DeleteFileW(temporary.c_str());
        return SystemErrorText(failure);
    }
    return {};
}

} // namespace Util
