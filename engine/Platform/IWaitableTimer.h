#pragma once

namespace Platform
{

// A timer the session's wait wakes up for. However late the wait comes to it,
// a due timer counts as one tick: expiries never pile up.
class IWaitableTimer
{
public:
    virtual ~IWaitableTimer() = default;

    // Due aFirstNanoseconds from now (at least 1), then every aPeriodMilliseconds.
    // Arming also forgets expiries not yet taken.
    virtual void Arm(long long aFirstNanoseconds, int aPeriodMilliseconds) = 0;
    // Stops the timer and forgets expiries not yet taken.
    virtual void Disarm() = 0;
    // Takes the pending expiries, if any, without blocking.
    virtual void TakeExpiries() = 0;
};

} // namespace Platform
