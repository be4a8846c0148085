/*
 * Exercises Util::CFileStream against real files in a temporary directory: which paths a read-only
 * open refuses, how reads, partial reads and seeks move the position and detect the end, and how
 * writes after a buffered read replace bytes, extend the file past its end and reach the disk.
 * Each test makes its own directory, so no file carries over from one test to the next.
 */
#include "tests/engine/CTemporaryDirectory.h"

#include "util/CFileStream.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

namespace
{

using Util::CFileStream;

std::string ReadWhole(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    // Binary mode and the default end iterator read every byte, embedded zero bytes included.
    return {std::istreambuf_iterator<char>(file), {}};
}

std::span<const std::uint8_t> Bytes(std::string_view aText)
{
    // The span views the string's own bytes, so the text must outlive the span; the literals
    // passed here do.
    return {reinterpret_cast<const std::uint8_t*>(aText.data()), aText.size()};
}

TEST(FileStreamTest, ReadOnlyOpenNeedsAnExistingRegularFile)
{
    CTemporaryDirectory directory;
    EXPECT_EQ(CFileStream::Open(directory.Path() / "missing", CFileStream::EAccess::Read), nullptr);
    // A directory exists but is not a regular file, so it is refused too.
    EXPECT_EQ(CFileStream::Open(directory.Path(), CFileStream::EAccess::Read), nullptr);
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "missing"));
}

TEST(FileStreamTest, ReadsSeeksAndReportsTheEnd)
{
    CTemporaryDirectory directory;
    auto stream = CFileStream::Open(directory.WriteFile("data", "ABCDEF"), CFileStream::EAccess::Read);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 6);
    EXPECT_EQ(stream->Position(), 0);

    std::uint8_t byte = 0;
    ASSERT_TRUE(stream->ReadByte(byte));
    EXPECT_EQ(byte, 'A');

    std::array<std::uint8_t, 10> buffer{};
    // Too few bytes left: nothing is consumed.
    EXPECT_FALSE(stream->ReadExactly(buffer));
    EXPECT_EQ(stream->Position(), 1);
    EXPECT_EQ(stream->Read(buffer), 5u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 5), "BCDEF");
    EXPECT_TRUE(stream->AtEnd());
    EXPECT_FALSE(stream->ReadByte(byte));

    // From position 6, -7 would land at -1; the failed seek leaves the position at 6.
    EXPECT_FALSE(stream->Seek(-7, Util::ESeekOrigin::Current));
    EXPECT_EQ(stream->Position(), 6);
    EXPECT_TRUE(stream->Seek(-2, Util::ESeekOrigin::Current));
    ASSERT_TRUE(stream->ReadByte(byte));
    EXPECT_EQ(byte, 'E');
    EXPECT_TRUE(stream->Seek(2, Util::ESeekOrigin::Begin));
    std::array<std::uint8_t, 2> two{};
    EXPECT_TRUE(stream->ReadExactly(two));
    EXPECT_EQ(two[0], 'C');
    EXPECT_EQ(two[1], 'D');
}

TEST(FileStreamTest, WritesReplaceGrowAndAreSeenByLaterReads)
{
    CTemporaryDirectory directory;
    const auto path = directory.WriteFile("save", "0123456789");
    {
        auto stream = CFileStream::Open(path, CFileStream::EAccess::ReadWrite);
        ASSERT_NE(stream, nullptr);
        std::uint8_t byte = 0;
        ASSERT_TRUE(stream->ReadByte(byte)); // fills the read buffer
        // The write lands at position 1, over "12", even though the read buffer already holds the
        // bytes past it.
        EXPECT_EQ(stream->Write(Bytes("ab")), 2u);
        EXPECT_EQ(stream->Position(), 3);
        EXPECT_TRUE(stream->Seek(1, Util::ESeekOrigin::Begin));
        ASSERT_TRUE(stream->ReadByte(byte));
        EXPECT_EQ(byte, 'a');

        // Seeking to 12 in a 10-byte file is allowed; the write there grows the file to 13 bytes,
        // and the gap at 10 and 11 reads back as zero bytes.
        EXPECT_TRUE(stream->Seek(12, Util::ESeekOrigin::Begin));
        EXPECT_EQ(stream->Write(Bytes("Z")), 1u);
        EXPECT_EQ(stream->Size(), 13);
    }
    // The stream's scope has ended, so its writes are on disk; the length argument keeps the two
    // zero bytes in the expected string.
    EXPECT_EQ(ReadWhole(path), std::string("0ab3456789\0\0Z", 13));
}

} // namespace
