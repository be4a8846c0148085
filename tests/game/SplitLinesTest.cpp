/*
 * Checks that Game::SplitLines ends a line at LF, CRLF or CR alike, keeps empty lines between
 * breaks, adds none for a final break and drops a leading byte order mark.
 */
#include "game/Game/SplitLines.h"

#include <gtest/gtest.h>

namespace
{

using Lines = std::vector<std::string>;

TEST(SplitLinesTest, AllThreeLineEndsEndALineAndEmptyLinesStay)
{
    EXPECT_EQ(Game::SplitLines("a\nb\r\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(Game::SplitLines("a\n\n-\r\n\r\n--\n"), (Lines{"a", "", "-", "", "--"}));
    // A CR ends one empty line and the CRLF after it ends a second, so two empty lines come back,
    // not three.
    EXPECT_EQ(Game::SplitLines("\r\r\n"), (Lines{"", ""}));
    EXPECT_EQ(Game::SplitLines(""), Lines{});
}

TEST(SplitLinesTest, ByteOrderMarkIsDroppedAndOtherBytesPassUnchanged)
{
    EXPECT_EQ(Game::SplitLines("\xEF\xBB\xBFWarden\xE2\x80\x99s oath\n"), (Lines{"Warden\xE2\x80\x99s oath"}));
}

} // namespace
