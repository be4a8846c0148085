#pragma once

namespace Platform
{

// A kernel timer on CLOCK_MONOTONIC behind a file descriptor that becomes readable
// when the timer is due. Reading it takes the count of expiries since the last
// read; the engine drops that count, so however late it comes, it sees one tick.
class CTimerFd
{
public:
    // A disarmed timer; CFatalError when the kernel refuses one.
    CTimerFd();
    ~CTimerFd();
    CTimerFd(const CTimerFd&) = delete;
    CTimerFd& operator=(const CTimerFd&) = delete;

    int FileDescriptor() const { return mFd; }
    // Due aFirstNanoseconds from now (at least 1), then every aPeriodMilliseconds.
    // Arming also forgets expiries not yet taken.
    void Arm(long long aFirstNanoseconds, int aPeriodMilliseconds);
    // Stops the timer and forgets expiries not yet taken.
    void Disarm();
    // Takes the pending expiries, if any, without blocking.
    void TakeExpiries();

private:
    // The descriptor, owned, non-blocking.
    int mFd = -1;
};

} // namespace Platform
