#pragma once

#include <cstdint>

namespace Game
{

// What the player chose on the title menu or the instructions screen.
class IUIEvents
{
public:
    virtual ~IUIEvents() = default;

    virtual void NewGame() = 0;
    // aSlot is the save slot, 0 to 3.
    virtual void LoadGame(std::int32_t aSlot) = 0;
    virtual void Resume() = 0;
    virtual void Instructions() = 0;
    virtual void MainMenu() = 0;
};

} // namespace Game
