#pragma once

#include "qbasic/EKey.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace GameTests
{

// An endless, repeatable stream of the keys a player can give the game, drawn in bursts
// that suit what the game waits for (its gWait$), so that a random walk explores rather
// than idling in menus: long runs of one arrow carry the warden across a screen, now and
// then an Enter talks, opens a chest or the warden's menu; a battle is fought mostly
// with attacks, sometimes with fire, guard, items or flight; any menu gets a few arrows
// and an Enter or a Delete; a text box gets Enter. When the wait changes, the rest of a
// burst is dropped, as the game drops a held key when a text box or menu opens.
class CRandomKeys
{
public:
    explicit CRandomKeys(std::uint32_t aSeed);

    // aWait: "walk", "text" or "menu:" and the menu's first line.
    QBasic::EKey Next(const std::string& aWait);

private:
    void AddBurst(const std::string& aWait);
    // 0 to aCount - 1, from the raw generator so that every platform draws the same keys.
    std::uint32_t Below(std::uint32_t aCount);

    std::mt19937 mRandom;
    std::deque<QBasic::EKey> mPending;
    std::string mWait;
};

} // namespace GameTests
