#pragma once

#include "util/IByteStream.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace QBRun
{

// A byte stream over a file on disk, for the program's numbered files and BLOAD.
class CFileStream final : public Util::IByteStream
{
public:
    enum class EAccess
    {
        ReadOnly,
        // Read and write; the file is created when missing and never truncated.
        ReadWrite,
    };

    // Null when the file cannot be opened as asked.
    static std::unique_ptr<CFileStream> Open(const std::filesystem::path& aPath, EAccess aAccess);

    ~CFileStream() override;
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    bool AtEnd() const override;
    bool ReadByte(std::uint8_t& aByte) override;
    std::size_t Read(std::span<std::uint8_t> aBuffer) override;
    bool ReadExactly(std::span<std::uint8_t> aBuffer) override;
    std::size_t Write(std::span<const std::uint8_t> aData) override;
    bool Seek(std::int64_t aOffset, Util::ESeekOrigin aOrigin) override;
    std::int64_t Position() const override;
    std::int64_t Size() const override;

private:
    explicit CFileStream(std::FILE* aFile);

    std::FILE* mFile;
};

} // namespace QBRun
