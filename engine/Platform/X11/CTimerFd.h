#pragma once

#include "engine/Platform/IWaitableTimer.h"

namespace Platform
{

// A kernel timer on CLOCK_MONOTONIC behind a file descriptor that becomes readable
// when the timer is due. Reading it takes the count of expiries since the last
// read; the engine drops that count, so however late it comes, it sees one tick.
class CTimerFd : public IWaitableTimer
{
public:
    // A disarmed timer; CFatalError when the kernel refuses one.
    CTimerFd();
    ~CTimerFd() override;
    CTimerFd(const CTimerFd&) = delete;
    CTimerFd& operator=(const CTimerFd&) = delete;

    int FileDescriptor() const { return mFd; }
    void Arm(long long aFirstNanoseconds, int aPeriodMilliseconds) override;
    void Disarm() override;
    void TakeExpiries() override;

private:
    // The descriptor, owned, non-blocking.
    int mFd = -1;
};

} // namespace Platform
