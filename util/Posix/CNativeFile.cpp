/*
 * Opens a regular file by descriptor and reads or writes it at explicit offsets with pread and
 * pwrite, so no shared file position moves; the size is taken once at open.
 */
#include "util/CNativeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Util
{

std::unique_ptr<CNativeFile> CNativeFile::Open(const std::filesystem::path& aPath, bool aWritable)
{
    // Writable opens create a missing file, its 0666 mode narrowed by the umask.
    const int flags = aWritable ? O_RDWR | O_CREAT : O_RDONLY;
    const int descriptor = ::open(aPath.c_str(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0)
    {
        return nullptr;
    }
    struct stat status
    {
    };
    // A directory opens for reading on Linux but is no file to read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<CNativeFile>(new CNativeFile(descriptor, status.st_size));
}

CNativeFile::~CNativeFile()
{
    ::close(static_cast<int>(mHandle));
}

std::size_t CNativeFile::ReadAt(std::int64_t aOffset, std::span<std::uint8_t> aBuffer)
{
    ssize_t count;
    do
    {
        // One call only: fewer bytes than asked may come back, and end of file and errors both
        // give 0.
        count = ::pread(static_cast<int>(mHandle), aBuffer.data(), aBuffer.size(), aOffset);
    } while (count < 0 && errno == EINTR);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::size_t CNativeFile::WriteAt(std::int64_t aOffset, std::span<const std::uint8_t> aData)
{
    std::size_t done = 0;
    while (done < aData.size())
    {
        // Each retry writes the rest at the matching offset: of 10 bytes at 100, if 6 land the
        // next call writes 4 at 106.
        const ssize_t count = ::pwrite(static_cast<int>(mHandle), aData.data() + done, aData.size() - done,
                                       aOffset + static_cast<std::int64_t>(done));
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        if (count <= 0)
        {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

} // namespace Util
