#pragma once

#include "util/CNativeFile.h"
#include "util/IByteStream.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Util
{

// A byte stream over an open file. Reads go through a buffer so that byte-wise
// readers do not pay a system call per byte; writes go straight to the file.
class CFileStream : public IByteStream
{
  public:
    enum class EAccess : std::int32_t
    {
        // An existing file, read only.
        Read = 0,
        // Read and write; a missing file is created empty, an existing one keeps
        // its contents.
        ReadWrite = 1,
    };

    // Opens the regular file aPath; returns null when it cannot be opened.
    static std::unique_ptr<CFileStream> Open(const std::filesystem::path& aPath, EAccess aAccess);

    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    bool AtEnd() const override;
    bool ReadByte(std::uint8_t& aByte) override;
    std::size_t Read(std::span<std::uint8_t> aBuffer) override;
    bool ReadExactly(std::span<std::uint8_t> aBuffer) override;
    std::size_t Write(std::span<const std::uint8_t> aData) override;
    bool Seek(std::int64_t aOffset, ESeekOrigin aOrigin) override;
    std::int64_t Position() const override;
    std::int64_t Size() const override;

  private:
    explicit CFileStream(std::unique_ptr<CNativeFile> aFile);

    // Makes the buffer hold the byte at mPosition; false when the file has none.
    bool FillBuffer();

    std::unique_ptr<CNativeFile> mFile; // the open file
    std::int64_t mPosition = 0;        // where the next read or write happens
    std::int64_t mSize;                // the file's size as this stream has made it
    std::vector<std::uint8_t> mBuffer; // file bytes from mBufferStart on
    std::int64_t mBufferStart = 0;     // file offset of mBuffer[0]
};

} // namespace Util
