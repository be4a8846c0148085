#include "CGameRun.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

namespace
{

using GameTests::CGameRun;
using GameTests::TestProgram;
using GameTests::Near;
using GameTests::PixelAt;
using Picture = std::vector<std::uint32_t>;
using namespace std::chrono_literals;


constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;

// Menu geometry: the cursor's 13 x 17 picture at x = 375, one line every 50 pixels,
// the last line ending 50 pixels above y = 544; the text starts at x = 400.
constexpr int CursorX = 375;
int CursorY(int aLine, int aNumLines)
{
    return 545 - 50 * (aNumLines - aLine);
}

class GameGuiTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        int xSize = 0;
        int ySize = 0;
        sTitle = std::make_unique<Picture>(GameTests::LoadPicture(BRINDLEMOOR_BIN_DIR "/Data/Title.png", xSize, ySize));
        ASSERT_EQ(xSize, CGameRun::WindowXSize);
        ASSERT_EQ(ySize, CGameRun::WindowYSize);
    }

    // How many pixels of a rectangle differ from the title picture.
    static int Changed(const Picture& aPicture, int aX, int aY, int aXSize, int aYSize)
    {
        int changed = 0;
        for (int y = aY; y < aY + aYSize; ++y)
        {
            for (int x = aX; x < aX + aXSize; ++x)
            {
                changed += Near(PixelAt(aPicture, x, y), PixelAt(*sTitle, x, y), 8) ? 0 : 1;
            }
        }
        return changed;
    }

    static bool CursorOn(const Picture& aPicture, int aLine, int aNumLines)
    {
        for (int line = 0; line < aNumLines; ++line)
        {
            const bool drawn = Changed(aPicture, CursorX, CursorY(line, aNumLines), 13, 17) > 20;
            if (drawn != (line == aLine))
            {
                return false;
            }
        }
        return true;
    }

    static bool TitleShown(const Picture& aPicture)
    {
        // Corners and edges away from the menu text.
        for (const auto& [x, y] : {std::pair{3, 3}, {956, 3}, {3, 572}, {956, 572}, {200, 300}, {800, 450}})
        {
            if (!Near(PixelAt(aPicture, x, y), PixelAt(*sTitle, x, y)))
            {
                return false;
            }
        }
        return true;
    }

    static bool Filled(const Picture& aPicture, std::uint32_t aColour)
    {
        return PixelAt(aPicture, 5, 5) == aColour && PixelAt(aPicture, 954, 570) == aColour;
    }

    // The length in screen pixels (three window pixels each) of the green bar drawn by
    // Right, or of the one at aScreenY.
    static int BarColumns(const Picture& aPicture, int aScreenY = 110)
    {
        int green = 0;
        for (int x = 0; x < CGameRun::WindowXSize; ++x)
        {
            green += PixelAt(aPicture, x, aScreenY * 3) == Green ? 1 : 0;
        }
        return green / 3;
    }

    void StartTestProgram(CGameRun& aGame)
    {
        ASSERT_TRUE(aGame.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 0, 4); }));
        aGame.Press("Return"); // New Game
        ASSERT_TRUE(aGame.WaitFor([](const Picture& aPicture) { return Filled(aPicture, Red); }));
    }

    static std::unique_ptr<Picture> sTitle;
};

std::unique_ptr<Picture> GameGuiTest::sTitle;

TEST_F(GameGuiTest, TitleMenuShowsThePictureAndACursorThatFollowsUpAndDown)
{
    CGameRun game;
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return TitleShown(aPicture) && CursorOn(aPicture, 0, 4); }))
        << game.Log();
    game.Press("Down");
    game.Press("Down");
    EXPECT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 2, 4); }));
    for (int i = 0; i < 5; ++i)
    {
        game.Press("Down"); // stops at Quit, no wrap-around
    }
    EXPECT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 3, 4); }));
    game.Press("Escape"); // nothing on the menu
    game.Press("Up");
    EXPECT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 2, 4); }));
}

TEST_F(GameGuiTest, InstructionsScrollToTheirEndAndBackAndReturnToTheMenu)
{
    CGameRun game;
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 0, 4); }));
    game.Press("Down");
    game.Press("Down");
    game.Press("Return");
    Picture top;
    ASSERT_TRUE(game.WaitFor([&](const Picture& aPicture) {
        top = aPicture;
        // Text where the menu has none.
        return Changed(aPicture, 140, 220, 680, 100) > 500;
    }));
    game.Press("Up"); // already at the top
    CGameRun::Settle();
    EXPECT_TRUE(game.Capture() == top);
    game.Press("Down");
    CGameRun::Settle();
    EXPECT_FALSE(game.Capture() == top);
    for (int i = 0; i < 15; ++i)
    {
        game.Press("Down");
    }
    CGameRun::Settle();
    const Picture end = game.Capture();
    game.Press("Down"); // clamped at the end of the text
    CGameRun::Settle();
    EXPECT_TRUE(game.Capture() == end);
    for (int i = 0; i < 16; ++i)
    {
        game.Press("Up");
    }
    CGameRun::Settle();
    EXPECT_TRUE(game.Capture() == top);
    // The text sits on a calm page: the margin beside it is one plain colour, where
    // the title picture has its sky and stones.
    const std::uint32_t page = PixelAt(top, 20, 60);
    int plain = 0;
    for (int y = 40; y < 540; y += 5)
    {
        for (int x = 10; x < 130; x += 5)
        {
            plain += PixelAt(top, x, y) == page ? 1 : 0;
        }
    }
    EXPECT_EQ(plain, 100 * 24);
    // The bottom strip says how to leave, and the text scrolls under it, not over it.
    int hint = 0;
    int changedByScrolling = 0;
    for (int y = 550; y < 572; ++y)
    {
        for (int x = 380; x < 580; ++x)
        {
            hint += PixelAt(top, x, y) != page ? 1 : 0;
            changedByScrolling += PixelAt(top, x, y) != PixelAt(end, x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(hint, 100);
    EXPECT_EQ(changedByScrolling, 0);
    game.Press("Escape");
    EXPECT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 2, 4); }));
}

TEST_F(GameGuiTest, NewGameRunsTheProgramAndAHeldArrowRepeatsAtItsKeyRate)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    game.Press("Right");
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return BarColumns(aPicture) == 1; }));
    // The program asked for a key every 40 ms: about 25 more in one second
    // (the default of 90 ms would give 11).
    game.KeyDown("Right");
    CGameRun::Settle(1000ms);
    game.KeyUp("Right");
    CGameRun::Settle();
    const int columns = BarColumns(game.Capture()) - 1;
    EXPECT_GE(columns, 18);
    EXPECT_LE(columns, 28);
}

TEST_F(GameGuiTest, EscapeShowsTheMenuWithResumeAndResumeContinuesTheSameProgram)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    for (int i = 0; i < 3; ++i)
    {
        game.Press("Right");
    }
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return BarColumns(aPicture) == 3; }));
    game.Press("Escape");
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return TitleShown(aPicture) && CursorOn(aPicture, 0, 5); }));
    game.Press("Return"); // Resume
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return Filled(aPicture, Red) && BarColumns(aPicture) == 3; }));
    game.Press("Right");
    EXPECT_TRUE(game.WaitFor([](const Picture& aPicture) { return BarColumns(aPicture) == 4; }));
}

TEST_F(GameGuiTest, AProgramThatNeverWaitsForAKeyKeepsDrawingAndEscapeStillLeavesForTheMenu)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    game.Press("Down");
    // The busy program goes on from frame to frame: its bar keeps growing.
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return BarColumns(aPicture, 150) >= 2; }))
        << game.Log();
    const int columns = BarColumns(game.Capture(), 150);
    ASSERT_TRUE(game.WaitFor([&](const Picture& aPicture) { return BarColumns(aPicture, 150) > columns; }));
    game.Press("Escape");
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture)
                             { return TitleShown(aPicture) && CursorOn(aPicture, 0, 5); }));
    game.Press("Return"); // Resume: the same program, still busy
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return Filled(aPicture, Red); }));
    const int resumed = BarColumns(game.Capture(), 150);
    EXPECT_TRUE(game.WaitFor([&](const Picture& aPicture) { return BarColumns(aPicture, 150) > resumed; }));
    EXPECT_EQ(game.Log().find("Run-time error"), std::string::npos) << game.Log();
    EXPECT_EQ(game.Log().find("failed"), std::string::npos) << game.Log();
}

TEST_F(GameGuiTest, ASaveShowsOnTheLoadPageWithItsDateAndLoadsWithItsSlotNumber)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    game.Press("Up"); // the program writes save2.sav
    ASSERT_TRUE(game.WaitFor([&](const Picture&) { return std::filesystem::exists(game.LocalDirectory() / "save2.sav"); }));
    std::ofstream(game.LocalDirectory() / "save0.sav"); // empty: a slot looked into, never saved in
    game.Press("Escape");
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 0, 5); }));
    game.Press("Down");
    game.Press("Down");
    game.Press("Return"); // Load Game
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 0, 5); }));
    const Picture loadPage = game.Capture();
    // Lines 1 (an empty file), 2 and 4 are "Slot N - empty"; line 3 is "Slot 3 - " with the
    // date and time, which reach far further right.
    const int emptySlot = Changed(loadPage, 640, CursorY(1, 5) - 5, 280, 30);
    const int savedSlot = Changed(loadPage, 640, CursorY(3, 5) - 5, 280, 30);
    EXPECT_GT(savedSlot, 100) << "the date follows the slot";
    EXPECT_GT(savedSlot, 10 * emptySlot);
    game.Press("Down");
    game.Press("Return"); // an empty slot does nothing
    CGameRun::Settle();
    EXPECT_TRUE(CursorOn(game.Capture(), 1, 5));
    game.Press("Down");
    game.Press("Down");
    game.Press("Return"); // a game is in progress: keeping it is chosen
    game.Press("Return");
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 0, 5); }));
    game.Press("Down");
    game.Press("Down");
    game.Press("Return"); // Load Game again
    game.Press("Down");
    game.Press("Down");
    game.Press("Down");
    game.Press("Return");
    game.Press("Down");
    game.Press("Return"); // abandon it
    EXPECT_TRUE(game.WaitFor([](const Picture& aPicture) { return Filled(aPicture, Blue); }));
}

// A BMP file (24 bits, either row order) as 0xRRGGBB pixels, rows from the top.
Picture ReadBitmap(const std::string& aBytes, int& aXSize, int& aYSize)
{
    auto read32 = [&](std::size_t aOffset) {
        return static_cast<std::int32_t>(static_cast<std::uint8_t>(aBytes.at(aOffset)) |
                                         static_cast<std::uint8_t>(aBytes.at(aOffset + 1)) << 8 |
                                         static_cast<std::uint8_t>(aBytes.at(aOffset + 2)) << 16 |
                                         static_cast<std::uint8_t>(aBytes.at(aOffset + 3)) << 24);
    };
    const std::int32_t dataOffset = read32(10);
    aXSize = read32(18);
    const std::int32_t height = read32(22);
    aYSize = std::abs(height);
    const int bitsPerPixel = static_cast<std::uint8_t>(aBytes.at(28));
    EXPECT_EQ(bitsPerPixel, 24);
    const std::size_t stride = (static_cast<std::size_t>(aXSize) * 3 + 3) / 4 * 4;
    Picture pixels(static_cast<std::size_t>(aXSize * aYSize));
    for (int row = 0; row < aYSize; ++row)
    {
        const int y = height > 0 ? aYSize - 1 - row : row;
        for (int x = 0; x < aXSize; ++x)
        {
            const std::size_t at = static_cast<std::size_t>(dataOffset) + row * stride + static_cast<std::size_t>(x) * 3;
            const auto b = static_cast<std::uint8_t>(aBytes.at(at));
            const auto g = static_cast<std::uint8_t>(aBytes.at(at + 1));
            const auto r = static_cast<std::uint8_t>(aBytes.at(at + 2));
            pixels[static_cast<std::size_t>(y * aXSize + x)] = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
        }
    }
    return pixels;
}

TEST_F(GameGuiTest, F12PutsThePictureOfTheWindowOnTheClipboard)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    game.Press("Right");
    game.Press("Right");
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return BarColumns(aPicture) == 2; }));
    const Picture window = game.Capture();
    game.Press("F12");
    CGameRun::Settle();
    std::string bytes;
    {
        const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("xclip -selection clipboard -t image/bmp -o", "r"),
                                                          pclose);
        ASSERT_NE(pipe, nullptr);
        char buffer[65536];
        for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        {
            bytes.append(buffer, read);
        }
    }
    ASSERT_GT(bytes.size(), 54u);
    int xSize = 0;
    int ySize = 0;
    const Picture clipboard = ReadBitmap(bytes, xSize, ySize);
    EXPECT_EQ(xSize, CGameRun::WindowXSize);
    EXPECT_EQ(ySize, CGameRun::WindowYSize);
    EXPECT_TRUE(clipboard == window);
}

TEST_F(GameGuiTest, AProgramThatEndsClosesTheGameWithExitStatusZero)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    game.Press("Return");
    EXPECT_EQ(game.WaitForExit(10s), 0) << game.Log();
}

TEST_F(GameGuiTest, ARunTimeErrorIsLoggedWithItsPlaceAndEscapeStillWorks)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    game.Press("Delete");
    ASSERT_TRUE(game.WaitForLog("Run-time error on line ")) << game.Log();
    // "a(10) = 1" is on line 30, indented by 8.
    EXPECT_TRUE(std::regex_search(game.Log(), std::regex("Run-time error on line 30 char 8: \\S")))
        << game.Log();
    game.Press("Right"); // the failed program takes no more keys
    CGameRun::Settle();
    EXPECT_EQ(BarColumns(game.Capture()), 0);
    game.Press("Escape");
    EXPECT_TRUE(game.WaitFor([](const Picture& aPicture) { return TitleShown(aPicture) && CursorOn(aPicture, 0, 5); }));
}

// The game's own program, played in the window as a player would: the opening, Elder
// Maud's conversation, the warden's menu and a save into slot 1. The village has no
// foes, so the keys lead to the same place whatever the game's random numbers are; the
// save file shows that every key arrived: the warden stands where the walk took him
// and carries Maud's quest.
TEST_F(GameGuiTest, TheGameItselfPlaysItsOpeningAndSavesFromTheWardensMenu)
{
    CGameRun game;
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 0, 4); }));
    game.Press("Return"); // New Game
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return !TitleShown(aPicture); }));
    const std::vector<std::string> keys = {
        "Return", "Return", "Return", "Return",        // the opening's four pages
        "Left", "Up",                                  // face Elder Maud
        "Return", "Return", "Return", "Return", "Return", // her conversation
        "Right", "Right", "Right", "Return",           // walk, then open the menu
        "Down", "Down", "Down", "Return",              // Save
        "Down", "Return",                              // slot 1, empty: no question
        "Return", "Delete"};                           // the confirmation; close the menu
    for (const std::string& key : keys)
    {
        game.Press(key);
    }
    const std::filesystem::path save = game.LocalDirectory() / "save1.sav";
    ASSERT_TRUE(game.WaitFor([&](const Picture&) { return std::filesystem::exists(save); })) << game.Log();
    std::ifstream file(save, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 71U);
    EXPECT_EQ(bytes.substr(0, 4), "BRMS");
    // The state words follow the marker and the version, low byte first.
    const auto word = [&](std::size_t aSlot) {
        return static_cast<std::uint8_t>(bytes[5 + 2 * aSlot]) | static_cast<std::uint8_t>(bytes[6 + 2 * aSlot]) << 8;
    };
    EXPECT_EQ(word(0), 0) << "the village";
    EXPECT_EQ(word(1), 10) << "three steps east of where Maud was met";
    EXPECT_EQ(word(2), 6);
    EXPECT_EQ(word(18), 1) << "Maud's quest taken";
}

TEST_F(GameGuiTest, AProgramThatDoesNotParseIsLoggedAndTheMenuWorksWithoutAGame)
{
    CGameRun game("x = 1\nIF x THEN\n");
    ASSERT_TRUE(game.WaitForLog("Failed to load RPG.BAS. Error on line ")) << game.Log();
    EXPECT_TRUE(std::regex_search(game.Log(), std::regex("Failed to load RPG.BAS. Error on line \\d+, char \\d+: [A-Za-z]+")))
        << game.Log();
    ASSERT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 0, 4); }));
    game.Press("Return"); // New Game: there is none to start
    EXPECT_TRUE(game.WaitForLog("RPG.BAS did not load")) << game.Log();
    CGameRun::Settle();
    EXPECT_TRUE(TitleShown(game.Capture()));
    game.Press("Down");
    EXPECT_TRUE(game.WaitFor([](const Picture& aPicture) { return CursorOn(aPicture, 1, 4); }));
}

TEST_F(GameGuiTest, TextThatCannotBeCompiledIsLoggedWithItsPosition)
{
    // A character without a code page 437 form names its line and column like a parse error.
    CGameRun game("x = 1\ny$ = \"\xE2\x82\xAC\"\n");
    EXPECT_TRUE(game.WaitForLog(
        "Failed to load RPG.BAS. Error on line 2, char 5: Can't map unicode character to CP437"))
        << game.Log();
}

} // namespace
