#include "util/ReplaceFile.h"

#include "util/FollowLinks.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Util
{

namespace
{

bool WriteAll(int aDescriptor, std::span<const std::uint8_t> aBytes)
{
    while (!aBytes.empty())
    {
        const ssize_t written = ::write(aDescriptor, aBytes.data(), aBytes.size());
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written <= 0)
        {
            if (written == 0)
            {
                errno = ENOSPC;
            }
            return false;
        }
        aBytes = aBytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself last through a power cut; a folder that cannot be synced
// still holds the new file, so that is no failure.
void SyncFolder(const std::filesystem::path& aFolder)
{
    const int descriptor = ::open(aFolder.empty() ? "." : aFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0)
    {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::string ReplaceFile(const std::filesystem::path& aPath, std::span<const std::uint8_t> aBytes)
{
    const std::filesystem::path target = FollowLinks(aPath);
    mode_t mode = 0666;
    bool existed = false;
    struct stat status
    {
    };
    if (::stat(target.c_str(), &status) == 0)
    {
        if (S_ISDIR(status.st_mode))
        {
            return std::strerror(EISDIR);
        }
        if (!S_ISREG(status.st_mode))
        {
            return "not a regular file";
        }
        if (::access(target.c_str(), W_OK) != 0)
        {
            return std::strerror(errno);
        }
        mode = status.st_mode & 07777;
        existed = true;
    }
    else if (errno != ENOENT)
    {
        return std::strerror(errno);
    }

    std::filesystem::path temporary = target;
    temporary += ".new";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0 && errno == EEXIST)
    {
        // Left behind by a run that was stopped while writing: the old file is whole.
        ::unlink(temporary.c_str());
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }
    if (descriptor < 0)
    {
        return std::strerror(errno);
    }
    // The umask narrowed the mode at the open; an existing file's mode is kept as it was.
    bool written = (!existed || ::fchmod(descriptor, mode) == 0) && WriteAll(descriptor, aBytes) &&
                   ::fsync(descriptor) == 0;
    int failure = errno;
    if (::close(descriptor) != 0 && written)
    {
        written = false;
        failure = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0)
    {
        written = false;
        failure = errno;
    }
    if (!written)
    {
        ::unlink(temporary.c_str());
        return std::strerror(failure);
    }
    SyncFolder(target.parent_path());
    return {};
}

} // namespace Util
