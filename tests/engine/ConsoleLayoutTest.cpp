#include "engine/Platform/CConsoleLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Platform::CConsoleLayout;
using Platform::CConsoleLines;
using Platform::SDrawLine;

// Ten pixels per character; UTF-8 continuation bytes take no room.
int MeasureTenPerCharacter(std::string_view aText)
{
    int width = 0;
    for (const char byte : aText)
    {
        width += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 10 : 0;
    }
    return width;
}

std::vector<std::string> Wrap(std::string_view aText, int aWidth)
{
    std::deque<SDrawLine> drawLines;
    CConsoleLayout::WrapLine(7, aText, aWidth, MeasureTenPerCharacter, drawLines);
    std::vector<std::string> pieces;
    for (const SDrawLine& piece : drawLines)
    {
        EXPECT_EQ(piece.Line, 7u);
        pieces.emplace_back(aText.substr(piece.Start, piece.Length));
    }
    return pieces;
}

using Pieces = std::vector<std::string>;

TEST(ConsoleLayoutTest, WrapsGreedilyByCharacters)
{
    const struct
    {
        const char* Text;
        int Width;
        Pieces Expected;
    } cases[] = {
        {"abcde", 50, {"abcde"}},                       // exactly as wide as the area
        {"abc def ghij", 50, {"abc d", "ef gh", "ij"}}, // blanks are not break points
        {"abcdefghij", 59, {"abcde", "fghij"}},
        {"", 50, {""}},              // an empty line still takes a display line
        {"abc", 5, {"a", "b", "c"}}, // a character wider than the area stands alone
        {"\xC3\xA9t\xC3\xA9 \xE2\x80\x93 x", 20, {"\xC3\xA9t", "\xC3\xA9 ", "\xE2\x80\x93 ", "x"}},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(Wrap(testCase.Text, testCase.Width), testCase.Expected)
            << testCase.Text << " in " << testCase.Width;
    }
}

TEST(ConsoleLayoutTest, AVeryLongLineWrapsWithFewMeasurements)
{
    const std::string text(100000, 'x');
    int measurements = 0;
    std::deque<SDrawLine> drawLines;
    CConsoleLayout::WrapLine(
        0, text, 1000,
        [&](std::string_view aText)
        {
            ++measurements;
            return MeasureTenPerCharacter(aText);
        },
        drawLines);
    ASSERT_EQ(drawLines.size(), 1000u);
    EXPECT_EQ(drawLines.back().Start, 99900u);
    EXPECT_EQ(drawLines.back().Length, 100u);
    // A handful of measurements per piece, not one per character.
    EXPECT_LT(measurements, 20 * 1000);
}

class ConsoleLayoutViewTest : public ::testing::Test
{
protected:
    void Add(int aCount)
    {
        for (int i = 0; i < aCount; ++i)
        {
            mLines.Add("line", mTime);
        }
    }
    void Rewrap(int aWidth = 640)
    {
        mLayout.Rewrap(mLines, aWidth, mHeight, mLineHeight, MeasureTenPerCharacter);
    }

    std::tm mTime{};
    CConsoleLines mLines;
    CConsoleLayout mLayout;
    int mHeight = 105; // ten whole lines of 10 pixels and 5 pixels to spare
    int mLineHeight = 10;
};

TEST_F(ConsoleLayoutViewTest, LinesThatFitDoNotScroll)
{
    Add(4); // a date line and four messages
    Rewrap();
    EXPECT_EQ(mLayout.DrawLineCount(), 5);
    EXPECT_EQ(mLayout.MaxLines(), 10);
    EXPECT_EQ(mLayout.ViewLine(), 0);
    EXPECT_EQ(mLayout.TopBand(mHeight, mLineHeight), 0);
    EXPECT_FALSE(mLayout.ScrollBy(3));
    EXPECT_FALSE(mLayout.ScrollBy(-3));
}

TEST_F(ConsoleLayoutViewTest, OverflowShowsTheEndWithTheSparePixelsOnTop)
{
    Add(24);
    Rewrap();
    EXPECT_EQ(mLayout.DrawLineCount(), 25);
    EXPECT_EQ(mLayout.ViewLine(), 15);
    EXPECT_EQ(mLayout.TopBand(mHeight, mLineHeight), 5);

    EXPECT_TRUE(mLayout.ScrollBy(-3));
    EXPECT_EQ(mLayout.ViewLine(), 12);
    EXPECT_TRUE(mLayout.ScrollBy(-100));
    EXPECT_EQ(mLayout.ViewLine(), 0);
    EXPECT_TRUE(mLayout.ScrollBy(100));
    EXPECT_EQ(mLayout.ViewLine(), 15);

    // New lines bring a scrolled-up view back to the end.
    EXPECT_TRUE(mLayout.ScrollTo(2));
    Add(1);
    Rewrap();
    EXPECT_EQ(mLayout.ViewLine(), 16);
}

TEST_F(ConsoleLayoutViewTest, ResizingRewrapsEverything)
{
    mLines.Add("0123456789", mTime); // "00/01/1900" and "[00:00:00] 0123456789"
    Rewrap(210);
    EXPECT_EQ(mLayout.DrawLineCount(), 2);
    Rewrap(100);
    ASSERT_EQ(mLayout.DrawLineCount(), 4);
    EXPECT_EQ(mLayout.DrawLine(1).Line, 1u);
    EXPECT_EQ(mLayout.DrawLine(2).Start, 10u);
    EXPECT_EQ(mLayout.DrawLine(3).Length, 1u);
    Rewrap(210);
    EXPECT_EQ(mLayout.DrawLineCount(), 2);
}

TEST_F(ConsoleLayoutViewTest, PiecesOfDroppedLinesGoWithThem)
{
    mLines.Add("0123456789", mTime); // the date line, then a line of two pieces
    Rewrap(150);
    Add(static_cast<int>(CConsoleLines::MaxLines) - 1); // pushes out the date line
    Rewrap(150);
    EXPECT_EQ(mLayout.DrawLineCount(), static_cast<int>(CConsoleLines::MaxLines) + 1);
    EXPECT_EQ(mLayout.DrawLine(0).Line, mLines.FirstNumber());
    Add(1); // pushes out the two-piece line
    Rewrap(150);
    EXPECT_EQ(mLayout.DrawLineCount(), static_cast<int>(CConsoleLines::MaxLines));
    EXPECT_EQ(mLayout.DrawLine(0).Line, mLines.FirstNumber());
    EXPECT_EQ(mLayout.ViewLine(), mLayout.DrawLineCount() - mLayout.MaxLines());
}

} // namespace
