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

} // namespace

std::string CMenuModel::SaveFileName(std::int32_t aSlot)
{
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

bool CMenuModel::Up()
{
    if (mMenuY == 0)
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
    return mHasResume ? 5 : 4;
}

CMenuModel::SChoice CMenuModel::Choice() const
{
    if (mMenu == EPage::Main)
    {
        return {MainActions[mHasResume ? mMenuY : mMenuY + 1]};
    }
    if (mMenuY == 0)
    {
        return {EAction::ShowMainPage};
    }
    const std::int32_t slot = mMenuY - 1;
    if (mSlots[slot].mState != SSlot::EState::Saved)
    {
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
    lines.emplace_back("Back");
    for (std::int32_t slot = 0; slot < NumSlots; ++slot)
    {
        const SSlot& found = mSlots[slot];
        switch (found.mState)
        {
        case SSlot::EState::Empty:
            lines.emplace_back("-");
            break;
        case SSlot::EState::Saved:
            lines.push_back("Slot " + std::to_string(slot) + " - " + found.mDate);
            break;
        case SSlot::EState::Unreadable:
            lines.push_back("Slot " + std::to_string(slot) + " - cannot be read");
            break;
        }
    }
    return lines;
}

} // namespace Game
