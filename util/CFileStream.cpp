/*
 * Puts a byte stream over a CNativeFile, with a read cache. FillBuffer loads up to 64 KiB starting
 * at mPosition whenever the position leaves the cached window, and every read copies from that
 * window. Writes skip the cache: they go straight to the file at mPosition and then empty the
 * cache. mSize is read once at construction and after that grows only through this stream's
 * writes.
 */
#include "util/CFileStream.h"

#include <algorithm>
#include <cstring>

namespace Util
{

namespace
{

constexpr std::size_t ReadBufferSize = 64 * 1024;

} // namespace

std::unique_ptr<CFileStream> CFileStream::Open(const std::filesystem::path& aPath, EAccess aAccess)
{
    // Read opens the file read-only. Any failure to open returns a null stream.
    std::unique_ptr<CNativeFile> file = CNativeFile::Open(aPath, aAccess == EAccess::ReadWrite);
    if (file == nullptr)
    {
        return nullptr;
    }
    return std::unique_ptr<CFileStream>(new CFileStream(std::move(file)));
}

CFileStream::CFileStream(std::unique_ptr<CNativeFile> aFile) : mFile(std::move(aFile)), mSize(mFile->Size()) {}

bool CFileStream::AtEnd() const
{
    return mPosition >= mSize;
}

bool CFileStream::FillBuffer()
{
    const std::int64_t bufferEnd = mBufferStart + static_cast<std::int64_t>(mBuffer.size());
    // A position anywhere inside the cached bytes needs no file read.
    if (mPosition >= mBufferStart && mPosition < bufferEnd)
    {
        return true;
    }
    mBuffer.resize(ReadBufferSize);
    // Shrinks to what ReadAt delivered. An empty result means there are no bytes at mPosition, and
    // callers stop reading.
    mBuffer.resize(mFile->ReadAt(mPosition, mBuffer));
    mBufferStart = mPosition;
    return !mBuffer.empty();
}

bool CFileStream::ReadByte(std::uint8_t& aByte)
{
    if (AtEnd() || !FillBuffer())
    {
        return false;
    }
    aByte = mBuffer[static_cast<std::size_t>(mPosition - mBufferStart)];
    ++mPosition;
    return true;
}

std::size_t CFileStream::Read(std::span<std::uint8_t> aBuffer)
{
    std::size_t done = 0;
    while (done < aBuffer.size() && !AtEnd() && FillBuffer())
    {
        const auto offset = static_cast<std::size_t>(mPosition - mBufferStart);
        // Copies whichever is smaller: what is left to fill, or what the buffer still holds past
        // mPosition.
        const std::size_t count = std::min(aBuffer.size() - done, mBuffer.size() - offset);
        std::memcpy(aBuffer.data() + done, mBuffer.data() + offset, count);
        done += count;
        mPosition += static_cast<std::int64_t>(count);
    }
    return done;
}

bool CFileStream::ReadExactly(std::span<std::uint8_t> aBuffer)
{
    const std::int64_t start = mPosition;
    if (Read(aBuffer) == aBuffer.size())
    {
        return true;
    }
    // Only the position is restored; bytes already copied into aBuffer stay there.
    mPosition = start;
    return false;
}

std::size_t CFileStream::Write(std::span<const std::uint8_t> aData)
{
    // The buffer may hold bytes that this write replaces.
    mBuffer.clear();
    const std::size_t done = mFile->WriteAt(mPosition, aData);
    mPosition += static_cast<std::int64_t>(done);
    mSize = std::max(mSize, mPosition);
    return done;
}

bool CFileStream::Seek(std::int64_t aOffset, ESeekOrigin aOrigin)
{
    // Any origin other than Begin counts from the current position. A target past the end is
    // accepted, and reads there report end.
    const std::int64_t base = aOrigin == ESeekOrigin::Begin ? 0 : mPosition;
    const std::int64_t target = base + aOffset;
    if (target < 0)
    {
        return false;
    }
    mPosition = target;
    return true;
}

std::int64_t CFileStream::Position() const
{
    return mPosition;
}

std::int64_t CFileStream::Size() const
{
    return mSize;
}

} // namespace Util
