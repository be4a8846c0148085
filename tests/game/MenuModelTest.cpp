#include "game/Game/CMenuModel.h"

#include <gtest/gtest.h>

namespace
{

using Game::CMenuModel;
using Lines = std::vector<std::string>;

TEST(MenuModelTest, MainPageOffersResumeOnlyWhileAGameRuns)
{
    CMenuModel menu;
    menu.Reset(false);
    EXPECT_EQ(menu.Lines(), (Lines{"New Game", "Load Game", "Instructions", "Quit"}));
    menu.Reset(true);
    EXPECT_EQ(menu.Lines(), (Lines{"Resume", "New Game", "Load Game", "Instructions", "Quit"}));
}

TEST(MenuModelTest, EnterOnEachMainLineAsksForItsItem)
{
    using A = CMenuModel::EAction;
    for (bool hasResume : {false, true})
    {
        CMenuModel menu;
        menu.Reset(hasResume);
        // The first line is read before moving and one more after each successful Down, so every
        // line is read exactly once.
        std::vector<A> actions{menu.Choice().mAction};
        while (menu.Down())
        {
            actions.push_back(menu.Choice().mAction);
        }
        std::vector<A> expected{A::NewGame, A::ShowLoadPage, A::Instructions, A::Quit};
        if (hasResume)
        {
            expected.insert(expected.begin(), A::Resume);
        }
        EXPECT_EQ(actions, expected) << "with Resume: " << hasResume;
    }
}

TEST(MenuModelTest, CursorStopsAtTheFirstAndLastLines)
{
    CMenuModel menu;
    menu.Reset(false);
    // Up and Down return false at either end and leave the cursor where it was, so four lines
    // allow three successful Downs.
    EXPECT_FALSE(menu.Up());
    EXPECT_EQ(menu.Line(), 0);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(menu.Down());
    }
    EXPECT_FALSE(menu.Down());
    EXPECT_EQ(menu.Line(), 3);
    EXPECT_TRUE(menu.Up());
    EXPECT_EQ(menu.Line(), 2);
}

TEST(MenuModelTest, LoadPageListsTheSlotsWithTheirDatesAndLoadsOnlyFilledOnes)
{
    CMenuModel menu;
    menu.Reset(true);
    menu.ChangePage(CMenuModel::EPage::Load);
    using EState = CMenuModel::SSlot::EState;
    // A default SSlot shows as empty; shown slot numbers count from 1 while mSlot counts from 0,
    // so the third slot loads as 2.
    menu.SetSlots({CMenuModel::SSlot{},
                   {EState::Unreadable, {}},
                   {EState::Saved, "Sunday, 13 December 2026 19:41"},
                   CMenuModel::SSlot{}});
    // The Back line comes before the four slots, giving five items.
    EXPECT_EQ(menu.NumItems(), 5);
    EXPECT_EQ(menu.Lines(), (Lines{"Back", "Slot 1 - empty", "Slot 2 - cannot be read",
                                   "Slot 3 - Sunday, 13 December 2026 19:41", "Slot 4 - empty"}));

    EXPECT_EQ(menu.Choice().mAction, CMenuModel::EAction::ShowMainPage);
    menu.Down();
    EXPECT_EQ(menu.Choice().mAction, CMenuModel::EAction::Nothing); // an empty slot
    menu.Down();
    EXPECT_EQ(menu.Choice().mAction, CMenuModel::EAction::Nothing); // one that cannot be read
    menu.Down();
    const CMenuModel::SChoice choice = menu.Choice();
    EXPECT_EQ(choice.mAction, CMenuModel::EAction::LoadGame);
    EXPECT_EQ(choice.mSlot, 2);
}

TEST(MenuModelTest, WhatWouldThrowAwayAGameInProgressIsAskedFirstWithKeepingChosen)
{
    using A = CMenuModel::EAction;
    CMenuModel menu;
    menu.Reset(false);
    // Without a running game nothing is asked; the cursor starts on New Game here.
    EXPECT_FALSE(menu.Abandons(menu.Choice())) << "no game runs: New Game asks nothing";
    menu.Reset(true);
    std::vector<A> asked;
    // Scans every main line; with Resume present only New Game and Quit need the question.
    do
    {
        if (menu.Abandons(menu.Choice()))
            asked.push_back(menu.Choice().mAction);
    } while (menu.Down());
    EXPECT_EQ(asked, (std::vector<A>{A::NewGame, A::Quit}));
    // Loading a slot also throws away the running game, so it is asked about too.
    EXPECT_TRUE(menu.Abandons({A::LoadGame, 2}));

    menu.Ask({A::LoadGame, 2});
    EXPECT_EQ(menu.Lines(), (Lines{"Abandon the game in progress?", "Keep it", "Abandon it"}));
    EXPECT_EQ(menu.Choice().mAction, A::KeepGame);
    EXPECT_FALSE(menu.Up()) << "the question itself is no answer";
    EXPECT_TRUE(menu.Down());
    EXPECT_EQ(menu.Choice().mAction, A::LoadGame);
    EXPECT_EQ(menu.Choice().mSlot, 2);
}

TEST(MenuModelTest, DeleteAndEscapeGoBackToTheMainPage)
{
    CMenuModel menu;
    menu.Reset(true);
    // On the main page Back has nowhere to go and returns false.
    EXPECT_FALSE(menu.Back());
    for (const auto page : {CMenuModel::EPage::Load, CMenuModel::EPage::Question})
    {
        if (page == CMenuModel::EPage::Load)
            menu.ChangePage(page);
        else
            menu.Ask({CMenuModel::EAction::NewGame});
        EXPECT_TRUE(menu.Back());
        EXPECT_EQ(menu.Page(), CMenuModel::EPage::Main);
        EXPECT_EQ(menu.Line(), 0);
    }
}

TEST(MenuModelTest, ChangingPageChoosesTheFirstLineAndKeepsResume)
{
    CMenuModel menu;
    menu.Reset(true);
    menu.Down();
    menu.Down();
    menu.ChangePage(CMenuModel::EPage::Load);
    EXPECT_EQ(menu.Line(), 0);
    menu.ChangePage(CMenuModel::EPage::Main);
    EXPECT_EQ(menu.Line(), 0);
    EXPECT_EQ(menu.Lines().front(), "Resume");
}

TEST(MenuModelTest, SaveFilesAreNamedBySlot)
{
    // Slot numbers are used as given, counting from 0.
    EXPECT_EQ(CMenuModel::SaveFileName(0), "save0.sav");
    EXPECT_EQ(CMenuModel::SaveFileName(3), "save3.sav");
}

} // namespace
