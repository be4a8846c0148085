// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/ITimer.h"

#include <X11/keysym.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace EngineTests
{
namespace
{

using namespace std::chrono_literals;

// The top-level windows from the bottom of the stack to the top.
std::vector<Window> StackingOrder(Display* aDisplay)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(aDisplay, DefaultRootWindow(aDisplay), &root, &parent, &children, &count);
    std::vector<Window> windows(children, children + count);
    if (children != nullptr)
    {
        XFree(children);
    }
    return windows;
}

// A controller that fails in one call: the failure is logged with the call's
// prefix, the controller is destroyed at once and hears nothing more, the
// window stays with the log in front of it, and closing the window ends the run.
TEST(ControllerGuard, AFailingCallIsLoggedTheControllerGoesAndTheWindowStays)
{
    for (const std::string failing : {"Initialise", "OnFrame", "OnKeyDown", "OnTimer"})
    {
        SCOPED_TRACE(failing);
        const auto log = std::make_shared<CEventLog>();
        CTestController::SHooks hooks;
        hooks.mInitialise = [&](Kestrel::IKestrel& aKestrel) {
            Kestrel::ITimer& timer = aKestrel.Core().CreateTimer([&] {
                log->Append("tick");
                if (failing == "OnTimer")
                {
                    throw std::runtime_error("timer failed");
                }
            });
            timer.Start(30);
            if (failing == "Initialise")
            {
                throw std::runtime_error("initialise failed");
            }
        };
        hooks.mOnFrame = [&] {
            if (failing == "OnFrame")
            {
                throw std::runtime_error("frame failed");
            }
        };
        hooks.mOnKeyDown = [&](Kestrel::EKey) {
            if (failing == "OnKeyDown")
            {
                throw std::runtime_error("key failed");
            }
        };
        bool windowStayed = false;
        bool logOnTop = false;
        const std::string standardError = RunEngine(log, std::move(hooks), [&](CXDriver& aDriver, Window aWindow) {
            aDriver.TapKey(XK_a);
            ASSERT_TRUE(log->WaitFor("destroyed"));
            // Keys, ticks and paints after the failure must reach no one.
            aDriver.TapKey(XK_b);
            std::this_thread::sleep_for(200ms);
            windowStayed = aDriver.IsShown(aWindow);
            const std::vector<Window> stack = StackingOrder(aDriver.Get());
            logOnTop = !stack.empty() && stack.back() != aWindow && aDriver.IsShown(stack.back());
        });
        EXPECT_NE(standardError.find("Controller " + failing + "() failed\n"), std::string::npos) << standardError;
        EXPECT_NE(standardError.find("failed\nstd::runtime_error: "), std::string::npos) << standardError;
        EXPECT_TRUE(windowStayed);
        EXPECT_TRUE(logOnTop);
        const std::vector<std::string> events = log->Events();
        const auto destroyed = std::find(events.begin(), events.end(), "destroyed");
        ASSERT_NE(destroyed, events.end());
        EXPECT_EQ(std::count(events.begin(), events.end(), "destroyed"), 1);
        // Only the driver's own note may follow.
        EXPECT_EQ(std::vector<std::string>(destroyed + 1, events.end()), std::vector<std::string>{"driver done"});
    }
}

TEST(ControllerGuard, AFailedGetOptionsIsLoggedAndEndsTheRunWithoutAWindow)
{
    const auto log = std::make_shared<CEventLog>();
    CTestController::SHooks hooks;
    hooks.mGetOptions = []() -> Kestrel::CControllerOptions { throw std::runtime_error("no options"); };
    const std::string standardError =
        RunEngine(log, std::move(hooks), [](CXDriver&, Window) { ADD_FAILURE() << "a window was shown"; },
                  std::chrono::milliseconds(500));
    EXPECT_NE(standardError.find("Controller GetOptions() failed\nstd::runtime_error: no options"),
              std::string::npos)
        << standardError;
    EXPECT_EQ(log->Events(), (std::vector<std::string>{"GetOptions", "destroyed", "driver found no window"}));
}

} // namespace
} // namespace EngineTests
