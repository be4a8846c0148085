// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include "engine/Kestrel/ICoreModule.h"

#include <X11/keysym.h>

#include <chrono>
#include <optional>
#include <thread>

namespace EngineTests
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto FramePeriod = 20ms;

// On demand a paint request draws a frame. Once frames run on the frame timer,
// paint requests, from the window system (exposures) or from the controller
// (Redraw), draw nothing, and the frames come with the timer's ticks alone.
// Here every continuous frame asks for another one at once, which would run
// away if paints drew.
TEST(Frames, PaintRequestsDrawNothingWhileContinuousFramesRun)
{
    const auto log = std::make_shared<CEventLog>();
    Kestrel::ICoreModule* core = nullptr;
    // Touched on the engine's thread only, read once the run is over.
    std::optional<Clock::time_point> started;
    std::vector<Clock::time_point> continuousFrames;
    CTestController::SHooks hooks;
    hooks.mInitialise = [&](Kestrel::IKestrel& aKestrel) { core = &aKestrel.Core(); };
    hooks.mOnKeyDown = [&](Kestrel::EKey aKey) {
        if (aKey == Kestrel::EKey::S)
        {
            started = Clock::now();
            core->StartTimer();
        }
    };
    hooks.mOnFrame = [&] {
        if (started)
        {
            continuousFrames.push_back(Clock::now());
            core->Redraw();
        }
    };
    RunEngine(log, std::move(hooks), [&](CXDriver& aDriver, Window aWindow) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        std::this_thread::sleep_for(100ms);
        const std::size_t onDemand = log->Count("OnFrame");
        aDriver.ExposeWindow(aWindow);
        ASSERT_TRUE(log->WaitFor("OnFrame", onDemand + 1));

        aDriver.TapKey(XK_s);
        for (int exposure = 0; exposure < 40; ++exposure)
        {
            aDriver.ExposeWindow(aWindow);
            std::this_thread::sleep_for(10ms);
        }
    });
    ASSERT_TRUE(started.has_value());
    ASSERT_GE(continuousFrames.size(), 5u);
    // The timer's k-th expiry comes k periods after it was armed, and each
    // expiry yields one frame at most.
    const auto ticksSinceStart = (continuousFrames.back() - *started) / FramePeriod + 1;
    EXPECT_LE(static_cast<long long>(continuousFrames.size()), static_cast<long long>(ticksSinceStart));
}

} // namespace
} // namespace EngineTests
