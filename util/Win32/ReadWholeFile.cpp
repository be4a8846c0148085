/*
 * Reads a file with one handle after checking its attributes: missing paths give Missing,
 * directories the same EISDIR text as on Linux, and other failures Unreadable with the system's
 * message. The read takes at most the limit plus one byte, in chunks a DWORD can count.
 */
#include "util/ReadWholeFile.h"

#include "util/Win32/SystemErrorText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <windows.h>

namespace Util
{

namespace
{

SWholeFile Unreadable(std::string aFailure)
{
    return SWholeFile{SWholeFile::EState::Unreadable, {}, std::move(aFailure)};
}

// Both a missing file and a missing folder on the way count as nothing there.
bool IsNothingThere(DWORD aError)
{
    return aError == ERROR_FILE_NOT_FOUND || aError == ERROR_PATH_NOT_FOUND;
}

} // namespace

SWholeFile ReadWholeFile(const std::filesystem::path& aPath, std::size_t aLimit)
{
    const DWORD attributes = ::GetFileAttributesW(aPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        const DWORD error = ::GetLastError();
        return IsNothingThere(error) ? SWholeFile{} : Unreadable(SystemErrorText(error));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    {
        // The same words as on Linux, so that a slot reads the same wherever it is damaged.
        return Unreadable(std::strerror(EISDIR));
    }
    // Others may go on reading, writing, renaming or deleting the file, as on Linux.
    const HANDLE handle = ::CreateFileW(aPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
    {
        const DWORD error = ::GetLastError();
        // The file can vanish between the attribute check and the open; it then counts as Missing
        // too.
        return IsNothingThere(error) ? SWholeFile{} : Unreadable(SystemErrorText(error));
    }
    std::string failure;
    LARGE_INTEGER size{};
    // Pipes and devices are not disk files and are refused.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
    {
        failure = "not a regular file";
    }
    else if (!::GetFileSizeEx(handle, &size))
    {
        failure = SystemErrorText(::GetLastError());
    }
    else if (static_cast<std::uint64_t>(size.QuadPart) > aLimit)
    {
        failure = "larger than " + std::to_string(aLimit) + " bytes";
    }
    SWholeFile file{SWholeFile::EState::Read, {}, {}};
    if (failure.empty())
    {
        // The file may grow while it is read: one byte past the limit shows that it did.
        file.mBytes.resize(aLimit + 1);
        std::size_t count = 0;
        while (count < file.mBytes.size())
        {
            DWORD got = 0;
            // ReadFile counts in a DWORD, so each call asks for at most 1 GiB.
            const auto wanted = static_cast<DWORD>(std::min<std::size_t>(file.mBytes.size() - count, 1u << 30));
            if (!::ReadFile(handle, file.mBytes.data() + count, wanted, &got, nullptr))
            {
                failure = SystemErrorText(::GetLastError());
                break;
            }
            // No bytes on success means the end of the file.
            if (got == 0)
            {
                break;
            }
            count += got;
        }
        // With aLimit 100 and a file grown to 150 bytes, reading stops at 101 and the file is
        // refused as too large.
        if (failure.empty() && count > aLimit)
        {
            failure = "larger than " + std::to_string(aLimit) + " bytes";
        }
        file.mBytes.resize(count);
    }
    ::CloseHandle(handle);
    return failure.empty() ? file : Unreadable(failure);
}

} // namespace Util
