// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/ITimer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace EngineTests
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The events that followed aFirst.
std::vector<std::string> EventsAfter(const std::vector<std::string>& aEvents, const std::string& aFirst)
{
    const auto first = std::find(aEvents.begin(), aEvents.end(), aFirst);
    return first == aEvents.end() ? std::vector<std::string>() : std::vector<std::string>(first + 1, aEvents.end());
}

// The engine is kept busy in Initialise while timers come due, many periods
// over; then it must serve the frame timer, then the timers in registration
// order, each once, and only then the paint request waiting among the messages.
TEST(Timers, FrameTimerFirstThenTimersInRegistrationOrderEachOnceHoweverLate)
{
    const auto log = std::make_shared<CEventLog>();
    CTestController::SHooks hooks;
    hooks.mInitialise = [&](Kestrel::IKestrel& aKestrel) {
        Kestrel::ICoreModule& core = aKestrel.Core();
        Kestrel::ITimer& first = core.CreateTimer([&] { log->Append("tick first"); });
        Kestrel::ITimer& second = core.CreateTimer([&] { log->Append("tick second"); });
        // Armed in the opposite order of their registration.
        second.Start(20);
        first.Start(20);
        core.StartTimer();
        std::this_thread::sleep_for(150ms);
        log->Append("initialised");
    };
    RunEngine(log, std::move(hooks), [&](CXDriver&, Window) { EXPECT_TRUE(log->WaitFor("tick second")); });
    std::vector<std::string> after = EventsAfter(log->Events(), "initialised");
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "OnFrame");
    // A frame can take longer than the frame period on a software renderer, so
    // more frames may come between the ticks: they rightly go first.
    std::erase(after, "OnFrame");
    after.resize(std::min<std::size_t>(after.size(), 2));
    EXPECT_EQ(after, (std::vector<std::string>{"tick first", "tick second"}));
}

TEST(Timers, StoppingATimerDropsItsPendingTick)
{
    const auto log = std::make_shared<CEventLog>();
    Kestrel::ITimer* stopped = nullptr;
    CTestController::SHooks hooks;
    hooks.mInitialise = [&](Kestrel::IKestrel& aKestrel) {
        Kestrel::ICoreModule& core = aKestrel.Core();
        Kestrel::ITimer& stopper = core.CreateTimer([&] {
            log->Append("tick stopper");
            stopped->Stop();
        });
        stopped = &core.CreateTimer([&] { log->Append("tick stopped"); });
        stopper.Start(30);
        stopped->Start(30);
        // Both come due while the engine is busy: the stopper is served first.
        std::this_thread::sleep_for(100ms);
    };
    RunEngine(log, std::move(hooks), [&](CXDriver&, Window) {
        EXPECT_TRUE(log->WaitFor("tick stopper", 2));
        std::this_thread::sleep_for(100ms);
    });
    EXPECT_EQ(log->Count("tick stopped"), 0u);
}

TEST(Timers, StartingARunningTimerReArmsItFromNow)
{
    const auto log = std::make_shared<CEventLog>();
    Clock::time_point restarted;
    Clock::time_point ticked;
    CTestController::SHooks hooks;
    hooks.mInitialise = [&](Kestrel::IKestrel& aKestrel) {
        Kestrel::ITimer& timer = aKestrel.Core().CreateTimer([&] {
            if (log->Count("tick") == 0)
            {
                ticked = Clock::now();
            }
            log->Append("tick");
        });
        timer.Start(100);
        std::this_thread::sleep_for(60ms);
        restarted = Clock::now();
        timer.Start(100);
    };
    RunEngine(log, std::move(hooks), [&](CXDriver&, Window) { EXPECT_TRUE(log->WaitFor("tick")); });
    EXPECT_GE(ticked - restarted, 100ms);
}

} // namespace
} // namespace EngineTests
