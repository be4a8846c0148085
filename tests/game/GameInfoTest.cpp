/*
 * Checks that the game information is read from JSON text. The five members are taken by name and
 * unknown members are skipped at any depth. Text of any other shape throws.
 */
#include "game/Game/CGameInfo.h"

#include <gtest/gtest.h>

namespace
{

TEST(GameInfoTest, ReadsTheFiveMembersAndIgnoresOthers)
{
    const Game::CGameInfo info = Game::CGameInfo::FromJson(R"({
        "Title": "Brindlemoor", "TitleFont": "Title.otf", "TitleFontSize": 88,
        "MenuFont": "Menu.ttf", "MenuFontSize": 27, "Extra": {"nested": [1, 2, {"deep": true}]}
    })");
    EXPECT_EQ(info.Title(), "Brindlemoor");
    EXPECT_EQ(info.TitleFont(), "Title.otf");
    EXPECT_EQ(info.TitleFontSize(), 88);
    EXPECT_EQ(info.MenuFont(), "Menu.ttf");
    EXPECT_EQ(info.MenuFontSize(), 27);
}

TEST(GameInfoTest, RejectsTextThatIsNotAValidInformationFile)
{
    // Each entry must throw: text that is not JSON, a top level that is not an object, a missing
    // member, a member of the wrong type, or a size written as a fraction, with an exponent or as
    // a string, so sizes must be plain integers.
    const char* const invalid[] = {
        "not json",
        R"(["an array"])",
        R"({"TitleFont": "a", "TitleFontSize": 1, "MenuFont": "b", "MenuFontSize": 2})",                 // no Title
        R"({"Title": 5, "TitleFont": "a", "TitleFontSize": 1, "MenuFont": "b", "MenuFontSize": 2})",     // not a string
        R"({"Title": "t", "TitleFont": "a", "TitleFontSize": 1.0, "MenuFont": "b", "MenuFontSize": 2})", // a fraction
        R"({"Title": "t", "TitleFont": "a", "TitleFontSize": 1, "MenuFont": "b", "MenuFontSize": 2e1})", // an exponent
        R"({"Title": "t", "TitleFont": "a", "TitleFontSize": "1", "MenuFont": "b", "MenuFontSize": 2})", // a string
    };
    for (const char* text : invalid)
    {
        EXPECT_ANY_THROW(Game::CGameInfo::FromJson(text)) << text;
    }
}

} // namespace
