/*
 * Lays out text with the shipped menu font, opened through CTestFont, and checks where the
 * processor puts each fragment. Positions are in 26.6 units, so pixel values are multiplied by 64.
 * Every layout starts from the origin (100, 500) in pixels, and y grows upward, so later lines get
 * smaller baselines. Width adds up per-character advances to give expected widths, and Texts
 * reduces fragments to their strings.
 */
#include "game/Text/CProcessor.h"

#include "CTestFont.h"
#include "game/Game/CGameInfo.h"
#include "game/Game/CMenuController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

using Text::CTextFragment;
using Text::CWrite;

// A macro that must be defined at compile time; the shipped data files are read from it.
const std::string DataDir = BRINDLEMOOR_DATA_DIR;

std::string ReadText(const std::string& aPath)
{
    // A file that cannot be opened yields empty text here rather than a stream error.
    std::ifstream file(aPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Game::CGameInfo ShippedGameInfo()
{
    return Game::CGameInfo::FromJson(ReadText(DataDir + "/GameInfo.json"));
}

TEST(MenuFontTest, LineHeightPlusMenuSpacingIsTheCursorPitch)
{
    const Game::CGameInfo info = ShippedGameInfo();
    GameTests::CTestFont font(DataDir + "/" + info.MenuFont());
    // Sizes in the information file are whole pixels; times 64 gives the 26.6 size the font takes.
    const int size = info.MenuFontSize() * 64;
    // Exact in 26.6, so no line of the menu drifts off the cursor's pitch.
    EXPECT_EQ(font.AscenderSize(size) - font.DescenderSize(size) + Game::CMenuController::LineSpacing * 64,
              Game::CMenuController::LinePitch * 64);
}

class ProcessorTest : public testing::Test
{
protected:
    static constexpr int Size = 27 * 64;
    GameTests::CTestFont mFont{DataDir + "/" + ShippedGameInfo().MenuFont()};
    const int mAscender = mFont.AscenderSize(Size);
    // Negated so the depth below the baseline is positive.
    const int mDescender = -mFont.DescenderSize(Size); // positive, as the line metrics keep it

    CWrite Run(const std::string& aText, int aSize = Size) { return CWrite(mFont, aSize, {1, 1, 1}, 1.0f, aText); }

    int Width(const std::string& aText, int aSize = Size)
    {
        int width = 0;
        for (char character : aText)
        {
            // Characters go through unsigned char so bytes above 127 stay positive code points;
            // each advance is measured at position zero.
            width += mFont.GetCharacterXSize(static_cast<unsigned char>(character), {0, 0}, aSize);
        }
        return width;
    }

    std::vector<CTextFragment> Lay(std::vector<CWrite> aWrites, int aXSize = -1, float aXAlign = 0.0f,
                                   int aLineSpacing = 0, float aYAlign = 0.0f)
    {
        Text::CProcessor processor;
        // The origin is fixed at 100 by 500 pixels in 26.6; the tests pass an X size of -1 when
        // they want no wrapping.
        return processor.Process(100 * 64, 500 * 64, aXSize, aXAlign, aLineSpacing, aYAlign, aWrites);
    }

    static std::vector<std::string> Texts(const std::vector<CTextFragment>& aFragments)
    {
        std::vector<std::string> texts;
        for (const CTextFragment& fragment : aFragments)
        {
            texts.push_back(fragment.Text());
        }
        return texts;
    }
};

TEST_F(ProcessorTest, ALineEndingInALineFeedIsOneFragmentBelowTheOrigin)
{
    const auto fragments = Lay({Run("New Game\n")});
    ASSERT_EQ(fragments.size(), 1u);
    const CTextFragment& fragment = fragments[0];
    EXPECT_EQ(fragment.Text(), "New Game");
    EXPECT_EQ(fragment.X(), 100 * 64);
    // The baseline sits one ascender below the origin and the box reaches one descender below
    // that; the trailing line feed adds no fragment.
    EXPECT_EQ(fragment.BaselineY(), 500 * 64 - mAscender);
    EXPECT_EQ(fragment.Y(), 500 * 64 - mAscender - mDescender);
    EXPECT_EQ(fragment.YSize(), mAscender + mDescender);
    EXPECT_EQ(fragment.XSize(), Width("New Game"));
}

TEST_F(ProcessorTest, AlignmentPlacesLinesAroundTheOrigin)
{
    const int width = Width("Brindlemoor");
    // With X alignment 0.5 the line is centred on the origin and with 1.0 it ends there, so X
    // moves back by half or all of its width.
    EXPECT_EQ(Lay({Run("Brindlemoor")}, -1, 0.5f)[0].X(), 100 * 64 - width / 2);
    EXPECT_EQ(Lay({Run("Brindlemoor")}, -1, 1.0f)[0].X(), 100 * 64 - width);
    // Bottom alignment: the block's bottom edge sits on the origin.
    const auto bottom = Lay({Run("a\nb")}, -1, 0.0f, 0, 1.0f);
    // The second line's Y is its box bottom, which lands exactly on the origin.
    EXPECT_EQ(bottom[1].Y(), 500 * 64);
}

TEST_F(ProcessorTest, WrappingBreaksBeforeTheWordThatWouldPassTheWidthAndDropsTheSpaces)
{
    const std::string text = "the old barrow stirs";
    // Room for "the old barrow" but not for the first letter of "stirs" after its space.
    const int wrapWidth = Width("the old barrow ") + Width("s") - 1;
    const auto fragments = Lay({Run(text)}, wrapWidth);
    EXPECT_EQ(Texts(fragments), (std::vector<std::string>{"the old barrow", "stirs"}));
    EXPECT_EQ(fragments[0].XSize(), Width("the old barrow"));
    EXPECT_EQ(fragments[1].X(), 100 * 64);
    // With no spacing, lines step by ascender plus descender.
    EXPECT_EQ(fragments[1].BaselineY(), fragments[0].BaselineY() - mAscender - mDescender);
    // One more unit of width and the word stays on the line.
    EXPECT_EQ(Lay({Run(text)}, wrapWidth + 1).size(), 1u);
}

TEST_F(ProcessorTest, LinesOfMixedSizesShareOneBaselineAndTheLargerMetrics)
{
    const int small = 12 * 64;
    const int large = 20 * 64;
    const auto fragments = Lay({Run("small ", small), Run("large\n", large), Run("next")});
    // The trailing space of the first run ends no word, so it is not drawn, but it
    // still moves the next run along.
    ASSERT_EQ(Texts(fragments), (std::vector<std::string>{"small", "large", "next"}));
    EXPECT_EQ(fragments[0].BaselineY(), fragments[1].BaselineY());
    const int largeAscender = mFont.AscenderSize(large);
    // The line's baseline uses the larger ascender of its runs, so the small run is lowered to the
    // large run's baseline.
    EXPECT_EQ(fragments[0].BaselineY(), 500 * 64 - largeAscender);
    EXPECT_EQ(fragments[1].X(), fragments[0].X() + Width("small ", small));
    // The next line falls by the large descender of the line above plus its own ascender;
    // DescenderSize is negative, hence added.
    EXPECT_EQ(fragments[2].BaselineY(), 500 * 64 - largeAscender + mFont.DescenderSize(large) - mAscender);
}

TEST_F(ProcessorTest, LinesStepByTheirHeightPlusSpacingAndEmptyLinesKeepTheirHeight)
{
    const int spacing = 23 * 64;
    const auto fragments = Lay({Run("one\n"), Run("\n"), Run("three\n\nfive")}, -1, 0.0f, spacing);
    ASSERT_EQ(Texts(fragments), (std::vector<std::string>{"one", "three", "five"}));
    // The pitch is line height plus spacing; the empty second and fourth lines each still take a
    // pitch, so three and five sit two and four pitches below one.
    const int pitch = mAscender + mDescender + spacing;
    EXPECT_EQ(fragments[0].BaselineY(), 500 * 64 - mAscender);
    EXPECT_EQ(fragments[1].BaselineY(), fragments[0].BaselineY() - 2 * pitch);
    EXPECT_EQ(fragments[2].BaselineY(), fragments[0].BaselineY() - 4 * pitch);
}

TEST_F(ProcessorTest, ARunEndingInsideAWordKeepsItsText)
{
    // A word split across two runs stays as two fragments, the second starting where the first
    // ends.
    const auto fragments = Lay({Run("Brindle"), Run("moor")});
    EXPECT_EQ(Texts(fragments), (std::vector<std::string>{"Brindle", "moor"}));
    EXPECT_EQ(fragments[1].X(), fragments[0].X() + Width("Brindle"));
}

} // namespace
