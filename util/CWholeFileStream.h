#pragma once

#include "util/CMemoryStream.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Util
{

// A file that is read whole when opened and, when written, written back whole as a
// new file when committed (see ReplaceFile): for files such as saved games that
// must never be left torn, mixed with an older or longer version, or half-written.
//
// Opening never fails and never creates anything. A missing file reads as empty. A
// file that is there but cannot be read (a directory, a pipe, no read permission,
// too large) reads as one line of text saying why, so that whoever reads it finds
// something that is not what it wrote rather than an empty file.
//
// What is written replaces the file from its first byte to the end of the furthest
// write: the old bytes beyond it belong to an earlier version and are dropped.
class CWholeFileStream final : public IByteStream
{
public:
    // The largest file read or written, far beyond any save.
    static constexpr std::size_t SizeLimit = 1'000'000;

    static std::unique_ptr<CWholeFileStream> Open(const std::filesystem::path& aPath);
    // A file whose folder cannot be had: it reads as the line aFailure and cannot be
    // written.
    static std::unique_ptr<CWholeFileStream> Unavailable(const std::filesystem::path& aPath,
                                                         const std::string& aFailure);

    const std::filesystem::path& Path() const { return mPath; }
    // Why the file could not be read; empty when it was read or is missing.
    const std::string& ReadFailure() const { return mReadFailure; }
    bool Written() const { return mWrittenEnd.has_value(); }
    // Writes the new file when anything was written; returns why it could not be
    // written (the old file then stays as it was), empty when it was or nothing was
    // written.
    std::string Commit();

    bool AtEnd() const override { return mContent.AtEnd(); }
    bool ReadByte(std::uint8_t& aByte) override { return mContent.ReadByte(aByte); }
    std::size_t Read(std::span<std::uint8_t> aBuffer) override { return mContent.Read(aBuffer); }
    bool ReadExactly(std::span<std::uint8_t> aBuffer) override { return mContent.ReadExactly(aBuffer); }
    // Writes nothing that would take the file beyond SizeLimit.
    std::size_t Write(std::span<const std::uint8_t> aData) override;
    bool Seek(std::int64_t aOffset, ESeekOrigin aOrigin) override { return mContent.Seek(aOffset, aOrigin); }
    std::int64_t Position() const override { return mContent.Position(); }
    std::int64_t Size() const override { return mContent.Size(); }

private:
    CWholeFileStream(std::filesystem::path aPath, CMemoryStream aContent, std::string aReadFailure,
                     std::string aWriteRefusal);

    std::filesystem::path mPath;
    CMemoryStream mContent;                    // the file as read, then as written
    std::string mReadFailure;                  // why the file could not be read
    std::string mWriteRefusal;                 // why it can never be written, when it cannot
    std::optional<std::int64_t> mWrittenEnd;   // the end of the furthest write, once written
};

} // namespace Util
