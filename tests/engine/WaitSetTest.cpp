#include "engine/Platform/X11/CTimerFd.h"
#include "engine/Platform/X11/CWaitSet.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A pipe stands in for the X connection: writing to it is a message arriving.
class CMessagePipe
{
public:
    CMessagePipe() { EXPECT_EQ(pipe(mFds), 0); }
    ~CMessagePipe()
    {
        close(mFds[0]);
        close(mFds[1]);
    }
    int ReadEnd() const { return mFds[0]; }
    void Post() const { EXPECT_EQ(write(mFds[1], "m", 1), 1); }
    void Take() const
    {
        char byte = 0;
        EXPECT_EQ(read(mFds[0], &byte, 1), 1);
    }

private:
    int mFds[2] = {-1, -1};
};

bool Readable(int aFd)
{
    pollfd fd{aFd, POLLIN, 0};
    return poll(&fd, 1, 0) == 1;
}

TEST(WaitSet, LowestReadyPositionWinsAndMessagesComeLast)
{
    CMessagePipe messages;
    bool buffered = false;
    Platform::CWaitSet waitSet(messages.ReadEnd(), [&] { return buffered; });
    Platform::CTimerFd frame, first, second;
    EXPECT_EQ(waitSet.Add(frame.FileDescriptor()), 0);
    EXPECT_EQ(waitSet.Add(first.FileDescriptor()), 1);
    EXPECT_EQ(waitSet.Add(second.FileDescriptor()), 2);

    // All due at once, with a message waiting too.
    second.Arm(1, 1000);
    first.Arm(1, 1000);
    frame.Arm(1, 1000);
    messages.Post();
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(waitSet.Wait(), 0);
    frame.TakeExpiries();
    EXPECT_EQ(waitSet.Wait(), 1);
    first.TakeExpiries();
    EXPECT_EQ(waitSet.Wait(), 2);
    second.TakeExpiries();
    EXPECT_EQ(waitSet.Wait(), 3);
    messages.Take();

    // Messages an earlier read left in a client buffer count without the pipe.
    buffered = true;
    EXPECT_EQ(waitSet.Wait(), 3);
    buffered = false;
}

TEST(WaitSet, BlocksUntilATimerIsDueAndTicksDoNotPileUp)
{
    CMessagePipe messages;
    Platform::CWaitSet waitSet(messages.ReadEnd(), [] { return false; });
    Platform::CTimerFd timer;
    waitSet.Add(timer.FileDescriptor());

    const auto start = Clock::now();
    timer.Arm(30'000'000, 10);
    EXPECT_EQ(waitSet.Wait(), 0);
    EXPECT_GE(Clock::now() - start, 30ms);

    // Many periods pass unhandled: taking the expiries leaves one tick, not many.
    std::this_thread::sleep_for(60ms);
    EXPECT_TRUE(Readable(timer.FileDescriptor()));
    timer.TakeExpiries();
    EXPECT_FALSE(Readable(timer.FileDescriptor()));
}

TEST(WaitSet, DisarmingDropsAPendingTickAndArmingAgainStartsFromNow)
{
    Platform::CTimerFd timer;
    timer.Arm(1, 1000);
    std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(Readable(timer.FileDescriptor()));
    timer.Disarm();
    EXPECT_FALSE(Readable(timer.FileDescriptor()));

    // Re-arming a running timer: the next tick comes a full period after it.
    CMessagePipe messages;
    Platform::CWaitSet waitSet(messages.ReadEnd(), [] { return false; });
    waitSet.Add(timer.FileDescriptor());
    timer.Arm(100'000'000, 100);
    std::this_thread::sleep_for(60ms);
    const auto restart = Clock::now();
    timer.Arm(100'000'000, 100);
    EXPECT_EQ(waitSet.Wait(), 0);
    EXPECT_GE(Clock::now() - restart, 100ms);
}

} // namespace
