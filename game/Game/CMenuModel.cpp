/*
 * Holds the title menu's state as plain values: the page, the chosen line, whether Resume is
 * offered, the save slots and the choice waiting on the question. Reset and ChangePage show a page
 * with its top line chosen. Up and Down move the line within NumItems. Choice turns the page and
 * line into an action, and Lines gives the text in the same order, so a line index means the same
 * in both. Ask keeps a choice that Abandons flagged, and the question's "Abandon it" line gives
 * that choice back.
 */
#include "game/Game/CMenuModel.h"

#include "util/Contracts.h"

namespace Game
{

namespace
{

// Main page items in the order shown, "Resume" first when a game is running.
constexpr std::array<const char*, 5> MainItems = {"Resume", "New Game", "Load Game", "Instructions", "Quit"};
constexpr std::array<CMenuModel::EAction, 5> MainActions = {
    CMenuModel::EAction::Resume,       CMenuModel::EAction::NewGame, CMenuModel::EAction::ShowLoadPage,
    CMenuModel::EAction::Instructions, CMenuModel::EAction::Quit,
};

// The question before a game in progress is thrown away; its first line is no answer.
constexpr std::array<const char*, 3> QuestionLines = {"Abandon the game in progress?", "Keep it", "Abandon it"};
constexpr std::int32_t FirstQuestionAnswer = 1;

} // namespace

std::string CMenuModel::SaveFileName(std::int32_t aSlot)
{
    // Slots 0 to NumSlots - 1 are accepted, so slot 3 gives "save3.sav" and slot 4 is refused by
    // the contract check.
    Util::Require(aSlot >= 0 && aSlot < NumSlots, "save slots are numbered 0 to 3");
    return "save" + std::to_string(aSlot) + ".sav";
}

void CMenuModel::Reset(bool aHasResume)
{
    mHasResume = aHasResume;
    ChangePage(EPage::Main);
}

void CMenuModel::ChangePage(EPage aPage)
{
    mMenu = aPage;
    mMenuY = 0;
}

void CMenuModel::SetSlots(const Slots& aSlots)
{
    mSlots = aSlots;
}

bool CMenuModel::Abandons(const SChoice& aChoice) const
{
    // Applies only while a game runs; Resume, Instructions and page changes keep it.
    return mHasResume && (aChoice.mAction == EAction::NewGame || aChoice.mAction == EAction::LoadGame ||
                          aChoice.mAction == EAction::Quit);
}

void CMenuModel::Ask(const SChoice& aChoice)
{
    mAsked = aChoice;
    mMenu = EPage::Question;
    // Starts on "Keep it", so an Enter pressed by reflex keeps the game.
    mMenuY = FirstQuestionAnswer;
}

bool CMenuModel::Back()
{
    if (mMenu == EPage::Main)
    {
        return false;
    }
    ChangePage(EPage::Main);
    return true;
}

bool CMenuModel::Up()
{
    if (mMenuY == (mMenu == EPage::Question ? FirstQuestionAnswer : 0))
    {
        return false;
    }
    --mMenuY;
    return true;
}

bool CMenuModel::Down()
{
    if (mMenuY >= NumItems() - 1)
    {
        return false;
    }
    ++mMenuY;
    return true;
}

std::int32_t CMenuModel::NumItems() const
{
    if (mMenu == EPage::Load)
    {
        return 1 + NumSlots;
    }
    if (mMenu == EPage::Question)
    {
        return static_cast<std::int32_t>(QuestionLines.size());
    }
    // Five lines with Resume and four without, matching Lines.
    return mHasResume ? 5 : 4;
}

CMenuModel::SChoice CMenuModel::Choice() const
{
    if (mMenu == EPage::Main)
    {
        return {MainActions[mHasResume ? mMenuY : mMenuY + 1]};
    }
    if (mMenu == EPage::Question)
    {
        // The only other line is 2, "Abandon it", which returns the stored choice.
        return mMenuY == FirstQuestionAnswer ? SChoice{EAction::KeepGame} : mAsked;
    }
    if (mMenuY == 0)
    {
        return {EAction::ShowMainPage};
    }
    const std::int32_t slot = mMenuY - 1;
    if (mSlots[slot].mState != SSlot::EState::Saved)
    {
        // Empty and unreadable slots give the default Nothing, so Enter on them does nothing.
        return {};
    }
    return {EAction::LoadGame, slot};
}

std::vector<std::string> CMenuModel::Lines() const
{
    std::vector<std::string> lines;
    if (mMenu == EPage::Main)
    {
        lines.assign(MainItems.begin() + (mHasResume ? 0 : 1), MainItems.end());
        return lines;
    }
    if (mMenu == EPage::Question)
    {
        lines.assign(QuestionLines.begin(), QuestionLines.end());
        return lines;
    }
    lines.emplace_back("Back");
    for (std::int32_t slot = 0; slot < NumSlots; ++slot)
    {
        // Counted from 1, as players count (and as the game's own save list does).
        const SSlot& found = mSlots[slot];
        // Slot 0 that holds nothing reads "Slot 1 - empty".
        const std::string name = "Slot " + std::to_string(slot + 1) + " - ";
        switch (found.mState)
        {
        case SSlot::EState::Empty:
            lines.push_back(name + "empty");
            break;
        case SSlot::EState::Saved:
            lines.push_back(name + found.mDate);
            break;
        case SSlot::EState::Unreadable:
            lines.push_back(name + "cannot be read");
            break;
        }
    }
    return lines;
}

} // namespace Game
