/*
 * Reads a file with one descriptor: open, check its type and size with fstat, then read up to the
 * limit plus one byte; every failure closes the descriptor and comes back as Unreadable with the
 * system's text.
 */
#include "util/ReadWholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Util
{

namespace
{

SWholeFile Unreadable(std::string aFailure)
{
    return SWholeFile{SWholeFile::EState::Unreadable, {}, std::move(aFailure)};
}

} // namespace

SWholeFile ReadWholeFile(const std::filesystem::path& aPath, std::size_t aLimit)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer forever.
    const int descriptor = ::open(aPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        // A missing file, or a symbolic link to nothing, is Missing rather than Unreadable.
        if (errno == ENOENT)
        {
            return {};
        }
        return Unreadable(std::strerror(errno));
    }
    struct stat status
    {
    };
    std::string failure;
    if (::fstat(descriptor, &status) != 0)
    {
        failure = std::strerror(errno);
    }
    else if (S_ISDIR(status.st_mode))
    {
        failure = std::strerror(EISDIR);
    }
    else if (!S_ISREG(status.st_mode))
    {
        failure = "not a regular file";
    }
    else if (static_cast<std::uint64_t>(status.st_size) > aLimit)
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
            const ssize_t got = ::read(descriptor, file.mBytes.data() + count, file.mBytes.size() - count);
            if (got < 0 && errno == EINTR)
            {
                continue;
            }
            if (got < 0)
            {
                failure = std::strerror(errno);
            }
            // Zero means end of file; an error has already been recorded above.
            if (got <= 0)
            {
                break;
            }
            count += static_cast<std::size_t>(got);
        }
        // With aLimit 100 and a file that grew to 150 bytes, the loop stops at 101 bytes and this
        // reports it too large.
        if (failure.empty() && count > aLimit)
        {
            failure = "larger than " + std::to_string(aLimit) + " bytes";
        }
        // Trims the buffer to the bytes actually read.
        file.mBytes.resize(count);
    }
    ::close(descriptor);
    return failure.empty() ? file : Unreadable(failure);
}

} // namespace Util
