#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Game
{

// The title menu without its pictures: which page is shown, which line is chosen,
// what the lines say and what Enter on a line asks for.
class CMenuModel
{
public:
    static constexpr std::int32_t NumSlots = 4;

    enum class EPage : std::int32_t
    {
        Main = 0,
        Load = 1,
        // "Abandon the game in progress?" before a choice that would end it.
        Question = 2,
    };

    enum class EAction : std::int32_t
    {
        Nothing,
        Resume,
        NewGame,
        ShowLoadPage,
        Instructions,
        Quit,
        ShowMainPage,
        LoadGame,
        // Keep the game in progress: back to the main page.
        KeepGame,
    };

    struct SChoice
    {
        EAction mAction = EAction::Nothing;
        std::int32_t mSlot = -1; // the save slot, for LoadGame only
    };

    // What the local directory holds for one save slot.
    struct SSlot
    {
        enum class EState : std::int32_t
        {
            Empty,
            Saved,
            // Something is there that cannot be read: shown, but not loaded.
            Unreadable,
        };
        EState mState = EState::Empty;
        std::string mDate; // the display date of a saved slot's file
    };
    using Slots = std::array<SSlot, NumSlots>;

    // The name of the save file of slot aSlot ("save2.sav" for slot 2).
    static std::string SaveFileName(std::int32_t aSlot);

    // Main page, first line; the main page starts with "Resume" when aHasResume.
    void Reset(bool aHasResume);
    // Shows aPage with its first line chosen; "Resume" stays as it was.
    void ChangePage(EPage aPage);
    // The slots as found in the local directory, for the load page's lines.
    void SetSlots(const Slots& aSlots);

    // True when aChoice would throw away the game in progress: the player is asked first.
    bool Abandons(const SChoice& aChoice) const;
    // Shows the question whether to abandon the game in progress for aChoice, with
    // "Keep it" chosen; "Abandon it" then gives aChoice.
    void Ask(const SChoice& aChoice);
    // One page back, as Delete and Escape go: the load page and the question lead to
    // the main page; false on the main page itself.
    bool Back();

    // Move the chosen line; false at the first or last line (no wrap-around).
    bool Up();
    bool Down();

    SChoice Choice() const;

    EPage Page() const { return mMenu; }
    std::int32_t Line() const { return mMenuY; }
    std::int32_t NumItems() const;
    std::vector<std::string> Lines() const;

private:
    EPage mMenu = EPage::Main;   // current page
    std::int32_t mMenuY = 0;     // chosen line of the current page, 0 = top
    bool mHasResume = false;     // the main page starts with "Resume"
    Slots mSlots;                // the slots as found when the load page was last built
    SChoice mAsked;              // what the question would do when the game is abandoned
};

} // namespace Game
