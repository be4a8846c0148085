#pragma once

namespace Kestrel
{

// A periodic timer whose callback runs on the engine's thread. Ticks never pile
// up: however late the engine gets to a timer, it sees one tick.
class ITimer
{
public:
    virtual ~ITimer() = default;

    // Runs the callback every aPeriod milliseconds, the first time aPeriod after
    // this call; starting a running timer re-arms it from now.
    virtual void Start(int aPeriod) = 0;
    // No tick reaches the callback after this, not even one already pending.
    virtual void Stop() = 0;
    virtual bool Started() const = 0;
};

} // namespace Kestrel
