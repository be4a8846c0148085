/*
 * Tests Util::CMemoryStream, a growable byte buffer with one position shared by reads and writes.
 * A read returns what remains, ReadExactly reads all or nothing, and writes overwrite and then
 * grow the buffer. A seek past the end is allowed, and the next write fills the gap with zeros. A
 * seek before the start fails and leaves the position unchanged.
 */
#include "util/CMemoryStream.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

using Util::CMemoryStream;
using Util::ESeekOrigin;

TEST(CMemoryStream, ReadsUntilTheEnd)
{
    CMemoryStream stream(std::string_view("abc"));
    EXPECT_EQ(stream.Size(), 3);
    EXPECT_FALSE(stream.AtEnd());

    std::uint8_t byte = 0;
    ASSERT_TRUE(stream.ReadByte(byte));
    EXPECT_EQ(byte, 'a');

    std::array<std::uint8_t, 4> buffer{};
    // The buffer holds 4 but only 2 bytes remain, so Read returns the count it copied.
    EXPECT_EQ(stream.Read(buffer), 2u);
    EXPECT_EQ(buffer[0], 'b');
    EXPECT_EQ(buffer[1], 'c');
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_FALSE(stream.ReadByte(byte));
    EXPECT_EQ(stream.Read(buffer), 0u);
}

TEST(CMemoryStream, ReadExactlyLeavesThePositionWhenTooFewBytesRemain)
{
    CMemoryStream stream(std::string_view("abcd"));
    ASSERT_TRUE(stream.Seek(1, ESeekOrigin::Begin));
    std::array<std::uint8_t, 4> four{};
    // From position 1 only 3 bytes remain; asking for 4 fails without moving, which the next line
    // checks.
    EXPECT_FALSE(stream.ReadExactly(four));
    EXPECT_EQ(stream.Position(), 1);
    std::array<std::uint8_t, 3> three{};
    EXPECT_TRUE(stream.ReadExactly(three));
    EXPECT_EQ(three[2], 'd');
    EXPECT_TRUE(stream.AtEnd());
}

TEST(CMemoryStream, WritesOverwriteAndGrowAndFillGapsWithZeros)
{
    CMemoryStream stream;
    EXPECT_TRUE(stream.AtEnd()); // a new empty stream is at its end

    const std::array<std::uint8_t, 3> data{1, 2, 3};
    EXPECT_EQ(stream.Write(data), 3u);
    EXPECT_TRUE(stream.AtEnd());
    // The position is 3 after the write, so -2 from the current position lands on 1. Writing 7, 8,
    // 9 there overwrites 2 and 3 and appends the 9.
    ASSERT_TRUE(stream.Seek(-2, ESeekOrigin::Current));
    const std::array<std::uint8_t, 3> more{7, 8, 9};
    stream.Write(more);
    EXPECT_EQ(stream.Data(), (std::vector<std::uint8_t>{1, 7, 8, 9}));

    // Seeking to 6 in a 4-byte stream succeeds and counts as the end; a one-byte write there fills
    // positions 4 and 5 with zeros, so the size becomes 7.
    ASSERT_TRUE(stream.Seek(6, ESeekOrigin::Begin));
    EXPECT_TRUE(stream.AtEnd());
    std::uint8_t byte = 0;
    EXPECT_FALSE(stream.ReadByte(byte));
    stream.Write(std::span(data).first(1));
    EXPECT_EQ(stream.Data(), (std::vector<std::uint8_t>{1, 7, 8, 9, 0, 0, 1}));
}

TEST(CMemoryStream, SeekBeforeTheStartFails)
{
    CMemoryStream stream(std::string_view("ab"));
    ASSERT_TRUE(stream.Seek(1, ESeekOrigin::Begin));
    // From 1, -2 would reach -1; both seeks fail and the position stays at 1.
    EXPECT_FALSE(stream.Seek(-2, ESeekOrigin::Current));
    EXPECT_FALSE(stream.Seek(-1, ESeekOrigin::Begin));
    EXPECT_EQ(stream.Position(), 1);
}

} // namespace
