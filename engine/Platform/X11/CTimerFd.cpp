/*
 * Wraps one timerfd: Arm sets a first expiry and a period, Disarm zeroes both, and TakeExpiries
 * reads and drops the expiry count so that the descriptor stops being readable until the next
 * expiry.
 */
#include "engine/Platform/X11/CTimerFd.h"

#include "engine/Kestrel/CFatalError.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace Platform
{

namespace
{

constexpr long long NanosecondsPerSecond = 1'000'000'000;

timespec ToTimespec(long long aNanoseconds)
{
    // 1'500'000'000 ns gives 1 s and 500'000'000 ns.
    return timespec{static_cast<time_t>(aNanoseconds / NanosecondsPerSecond),
                    static_cast<long>(aNanoseconds % NanosecondsPerSecond)};
}

} // namespace

CTimerFd::CTimerFd() : mFd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    Kestrel::Check(mFd >= 0, "timerfd_create() failed");
}

CTimerFd::~CTimerFd()
{
    close(mFd);
}

void CTimerFd::Arm(long long aFirstNanoseconds, int aPeriodMilliseconds)
{
    // A zero first expiry would disarm the timer instead of firing at once.
    const itimerspec setting{ToTimespec(aPeriodMilliseconds * 1'000'000LL),
                             ToTimespec(aFirstNanoseconds < 1 ? 1 : aFirstNanoseconds)};
    // Flags 0 makes the first expiry relative to now; the period reloads after each expiry (16 ms
    // becomes 16'000'000 ns), and a period of 0 makes the timer fire once.
    Kestrel::Check(timerfd_settime(mFd, 0, &setting, nullptr) == 0, "timerfd_settime() failed");
}

void CTimerFd::Disarm()
{
    const itimerspec setting{};
    Kestrel::Check(timerfd_settime(mFd, 0, &setting, nullptr) == 0, "timerfd_settime() failed");
}

void CTimerFd::TakeExpiries()
{
    std::uint64_t expiries = 0;
    const ssize_t result = read(mFd, &expiries, sizeof expiries);
    // EAGAIN means nothing was due yet, which is no error; any other failure is fatal.
    Kestrel::Check(result == sizeof expiries || (result < 0 && errno == EAGAIN), "reading a timerfd failed");
}

} // namespace Platform
