#pragma once

#include <cstdint>

namespace Game
{

// Which screen the game shows and sends the keys to.
enum class EGameState : std::int32_t
{
    Menu = 0,
    Game = 1,
    Instructions = 2,
};

} // namespace Game
