/*
 * Hands out keys from a queue filled a burst at a time. Next empties the queue whenever the wait
 * changes and refills it when empty; AddBurst draws one roll from 0 to 99 and chooses the burst's
 * shape from it and the wait.
 */
#include "tests/game-program/CRandomKeys.h"

#include <array>

namespace GameTests
{

namespace
{

using QBasic::EKey;

constexpr std::array<EKey, 4> Arrows{EKey::Left, EKey::Right, EKey::Up, EKey::Down};

} // namespace

CRandomKeys::CRandomKeys(std::uint32_t aSeed) : mRandom(aSeed) {}

EKey CRandomKeys::Next(const std::string& aWait)
{
    if (aWait != mWait)
    {
        mPending.clear();
        mWait = aWait;
    }
    if (mPending.empty())
    {
        // Every branch of AddBurst adds at least one key, so front() below always has one.
        AddBurst(aWait);
    }
    const EKey key = mPending.front();
    mPending.pop_front();
    return key;
}

void CRandomKeys::AddBurst(const std::string& aWait)
{
    // For a walk, rolls 0 to 84 give a run of 1 to 16 of one arrow, 85 to 96 an Enter and 97 to 99
    // a Delete.
    const std::uint32_t roll = Below(100);
    if (aWait == "walk")
    {
        // A screen is 20 tiles wide and 11 high.
        if (roll < 85)
            mPending.insert(mPending.end(), 1 + Below(16), Arrows[Below(4)]);
        else if (roll < 97)
            mPending.push_back(EKey::Enter);
        else
            mPending.push_back(EKey::Delete);
    }
    else if (aWait == "text")
    {
        mPending.push_back(roll < 90 ? EKey::Enter : Arrows[Below(4)]);
    }
    else if (aWait == "menu:Attack")
    {
        // Attack, Kindle, Guard, Item, Flee.
        const std::uint32_t line = roll < 55 ? 0 : roll < 70 ? 1 : roll < 80 ? 2 : roll < 92 ? 3 : 4;
        // A roll of 75 gives two Downs and then an Enter, choosing the third line.
        mPending.insert(mPending.end(), line, EKey::Down);
        mPending.push_back(EKey::Enter);
    }
    else if (roll < 25)
    {
        // Any other menu is left with a Delete a quarter of the time.
        mPending.push_back(EKey::Delete);
    }
    else
    {
        // The longest menus have five lines.
        mPending.insert(mPending.end(), Below(5), Below(4) == 0 ? EKey::Up : EKey::Down);
        mPending.push_back(EKey::Enter);
    }
}

std::uint32_t CRandomKeys::Below(std::uint32_t aCount)
{
    // aCount must not be 0, as the remainder divides by it.
    return static_cast<std::uint32_t>(mRandom() % aCount);
}

} // namespace GameTests
