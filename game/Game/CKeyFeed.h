#pragma once

#include "game/Game/IKeyConsumer.h"
#include "qbasic/EKey.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Kestrel
{
class ITimer;
}

namespace Game
{

// Paces the keys of the game state: a key is delivered at once unless another was
// delivered less than 80 ms ago, in which case it waits in a short queue; a held
// key repeats at the program's chosen rate, the first repeat after the program's
// chosen delay. The operating system's own auto-repeat is ignored, so the program
// sees the same pace on every machine.
class CKeyFeed
{
public:
    static constexpr std::size_t MaxQueuedKeys = 6;
    static constexpr std::int32_t KeySpacing = 80;
    static constexpr std::int32_t DefaultRepeatPeriod = 90;

    // The two timers must call KeyMinTimer and KeyRepeatTimer on their ticks.
    CKeyFeed(IKeyConsumer& aConsumer, Kestrel::ITimer& aKeyMinTimer, Kestrel::ITimer& aKeyRepeatTimer);
    // Stops both timers: the engine keeps them after a failed controller is gone,
    // and a tick must not reach a feed that no longer exists.
    ~CKeyFeed();
    CKeyFeed(const CKeyFeed&) = delete;
    CKeyFeed& operator=(const CKeyFeed&) = delete;

    // A press of a program key while the program waits for one.
    void KeyDown(QBasic::EKey aKey);
    // A release of any key; aKey is absent for keys the program cannot read.
    void KeyUp(std::optional<QBasic::EKey> aKey);
    // The program's QB.KEYRATE: the repeat period and the delay before the first
    // repeat, in milliseconds. A period below 1 turns the repeat off (a held key is
    // delivered once); a delay below 1 is one period. A running repeat restarts.
    void KeyRate(std::int32_t aPeriod, std::int32_t aFirstDelay);
    // The program's QB.KEYSTOP: forget the held key and the queue, and swallow
    // presses until the next release, so a held key cannot run on into what the
    // program shows next.
    void KeyStop();

    void KeyMinTimer();
    void KeyRepeatTimer();

private:
    // Hands the key over; false when the program no longer waits afterwards, in
    // which case both timers have been stopped.
    bool Deliver(QBasic::EKey aKey);
    // Starts the repeat of a key that has just been delivered: its first repeat
    // comes after the first delay.
    void RestartRepeat();
    void StopTimers();

    IKeyConsumer& mConsumer;
    std::optional<QBasic::EKey> mCurrentKey;   // the program key whose key is held down now
    std::vector<QBasic::EKey> mKeyQueue;       // keys pressed while the spacing timer runs
    Kestrel::ITimer& mKeyMinTimer;             // minimum spacing between delivered keys
    std::int32_t mKeyRepeatDelay = DefaultRepeatPeriod;      // repeat period; 0: no repeat
    std::int32_t mKeyFirstRepeatDelay = DefaultRepeatPeriod; // from a delivery to its first repeat
    Kestrel::ITimer& mKeyRepeatTimer;          // repeats mCurrentKey while it is held
    bool mFirstRepeatDue = false;              // the repeat timer runs with the first delay
    bool mKeyKillSwitch = false;               // set by KeyStop while a key was held
};

} // namespace Game
