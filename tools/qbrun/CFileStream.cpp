/*
 * Wraps one C stdio FILE, which the object owns and closes when it is destroyed. Open chooses the
 * mode and returns null when the file cannot be opened. Read and Write both start with a
 * positioning call, so reads and writes can follow each other. Size seeks to the end and then
 * back, which leaves the position as it was.
 */
#include "tools/qbrun/CFileStream.h"

namespace QBRun
{

std::unique_ptr<CFileStream> CFileStream::Open(const std::filesystem::path& aPath, EAccess aAccess)
{
    std::FILE* file = nullptr;
    if (aAccess == EAccess::ReadOnly)
    {
        // Read-only access never creates a file; a missing file ends in a null result.
        file = std::fopen(aPath.c_str(), "rb");
    }
    else
    {
        // "r+b" keeps the contents but needs the file to exist; "ab" creates it without
        // truncating, and is closed again at once.
        file = std::fopen(aPath.c_str(), "r+b");
        if (file == nullptr)
        {
            if (std::FILE* created = std::fopen(aPath.c_str(), "ab"))
            {
                std::fclose(created);
                file = std::fopen(aPath.c_str(), "r+b");
            }
        }
    }
    if (file == nullptr)
    {
        return nullptr;
    }
    return std::unique_ptr<CFileStream>(new CFileStream(file));
}

CFileStream::CFileStream(std::FILE* aFile) : mFile(aFile) {}

CFileStream::~CFileStream()
{
    std::fclose(mFile);
}

bool CFileStream::AtEnd() const
{
    // Size seeks but restores the position, so AtEnd does not move the stream.
    return Position() >= Size();
}

bool CFileStream::ReadByte(std::uint8_t& aByte)
{
    return Read(std::span(&aByte, 1)) == 1;
}

std::size_t CFileStream::Read(std::span<std::uint8_t> aBuffer)
{
    // A read after a write needs a positioning call in between (C stdio rule).
    std::fseek(mFile, 0, SEEK_CUR);
    return std::fread(aBuffer.data(), 1, aBuffer.size(), mFile);
}

bool CFileStream::ReadExactly(std::span<std::uint8_t> aBuffer)
{
    // Partial reads are refused before reading: with 10 bytes, position 8 and a 4-byte buffer, the
    // result is false and the position stays at 8.
    if (Size() - Position() < static_cast<std::int64_t>(aBuffer.size()))
    {
        return false;
    }
    return Read(aBuffer) == aBuffer.size();
}

std::size_t CFileStream::Write(std::span<const std::uint8_t> aData)
{
    std::fseek(mFile, 0, SEEK_CUR);
    const std::size_t written = std::fwrite(aData.data(), 1, aData.size(), mFile);
    // Flushing after each write lets later reads and Size see the new bytes.
    std::fflush(mFile);
    return written;
}

bool CFileStream::Seek(std::int64_t aOffset, Util::ESeekOrigin aOrigin)
{
    // Any origin other than Begin counts from the current position; a target before the start is
    // rejected without seeking.
    const std::int64_t target = aOrigin == Util::ESeekOrigin::Begin ? aOffset : Position() + aOffset;
    if (target < 0)
    {
        return false;
    }
    return std::fseek(mFile, static_cast<long>(target), SEEK_SET) == 0;
}

std::int64_t CFileStream::Position() const
{
    return std::ftell(mFile);
}

std::int64_t CFileStream::Size() const
{
    const long position = std::ftell(mFile);
    std::fseek(mFile, 0, SEEK_END);
    const long size = std::ftell(mFile);
    std::fseek(mFile, position, SEEK_SET);
    return size;
}

} // namespace QBRun
