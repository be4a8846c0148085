// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include "engine/Kestrel/ICoreModule.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace EngineTests
{
namespace
{

using namespace std::chrono_literals;
using Kestrel::EKey;

std::vector<std::string> KeyEvents(const std::vector<std::string>& aEvents)
{
    std::vector<std::string> keys;
    for (const std::string& event : aEvents)
    {
        if (event.starts_with("down ") || event.starts_with("up "))
        {
            keys.push_back(event);
        }
    }
    return keys;
}

TEST(Keyboard, KeysArriveAsEngineKeysAndOthersReachNothing)
{
    const auto log = std::make_shared<CEventLog>();
    RunEngine(log, {}, [&](CXDriver& aDriver, Window) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        for (const KeySym key : {XK_Left, XK_Return, XK_a, XK_z, XK_5, XK_Delete, XK_Page_Down, XK_F1, XK_F12,
                                 XK_comma, XK_KP_Add, XK_Shift_R, XK_Control_L})
        {
            aDriver.TapKey(key);
        }
        // Shift held while a letter is typed: still the letter's key.
        aDriver.PressKey(XK_Shift_L);
        aDriver.TapKey(XK_b);
        aDriver.ReleaseKey(XK_Shift_L);
        aDriver.TapKey(XK_Escape);
        ASSERT_TRUE(log->WaitFor(KeyEvent("up", EKey::Escape)));
    });
    const auto pair = [](EKey aKey) {
        return std::vector<std::string>{KeyEvent("down", aKey), KeyEvent("up", aKey)};
    };
    std::vector<std::string> expected;
    for (const EKey key : {EKey::Left, EKey::Enter, EKey::A, EKey::Z, EKey::Digit5, EKey::Delete, EKey::PageDown,
                           EKey::LeftShift, EKey::LeftControl})
    {
        const std::vector<std::string> events = pair(key);
        expected.insert(expected.end(), events.begin(), events.end());
    }
    expected.insert(expected.end(), {KeyEvent("down", EKey::LeftShift), KeyEvent("down", EKey::B),
                                     KeyEvent("up", EKey::B), KeyEvent("up", EKey::LeftShift),
                                     KeyEvent("down", EKey::Escape), KeyEvent("up", EKey::Escape)});
    EXPECT_EQ(KeyEvents(log->Events()), expected);
}

TEST(Keyboard, AHeldKeyRepeatsPressesAndIsReleasedOnce)
{
    const auto log = std::make_shared<CEventLog>();
    RunEngine(log, {}, [&](CXDriver& aDriver, Window) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        XkbSetAutoRepeatRate(aDriver.Get(), XkbUseCoreKbd, 200, 20);
        aDriver.PressKey(XK_Right);
        EXPECT_TRUE(log->WaitFor(KeyEvent("down", EKey::Right), 4, 5s));
        aDriver.ReleaseKey(XK_Right);
        ASSERT_TRUE(log->WaitFor(KeyEvent("up", EKey::Right)));
    });
    const std::vector<std::string> keys = KeyEvents(log->Events());
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(keys.back(), KeyEvent("up", EKey::Right));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), KeyEvent("down", EKey::Right)),
              static_cast<std::ptrdiff_t>(keys.size() - 1));
}

// Quit from a key: the run ends at the quit message, and the keys queued behind
// it are never handled.
TEST(Keyboard, QuitFromAKeyEndsTheRunBeforeTheKeysBehindIt)
{
    const auto log = std::make_shared<CEventLog>();
    CTestController::SHooks hooks;
    Kestrel::IKestrel* kestrel = nullptr;
    hooks.mInitialise = [&](Kestrel::IKestrel& aKestrel) { kestrel = &aKestrel; };
    hooks.mOnKeyDown = [&](EKey aKey) {
        if (aKey == EKey::Q)
        {
            kestrel->Core().Quit();
        }
    };
    RunEngine(log, std::move(hooks), [&](CXDriver& aDriver, Window aWindow) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        // One request carries all three presses, so they arrive together.
        for (const KeySym key : {XK_q, XK_b, XK_c})
        {
            XTestFakeKeyEvent(aDriver.Get(), XKeysymToKeycode(aDriver.Get(), key), True, CurrentTime);
        }
        XSync(aDriver.Get(), False);
        EXPECT_TRUE(log->WaitFor("destroyed"));
        EXPECT_FALSE(aDriver.IsShown(aWindow));
        // Held keys would repeat into whatever window comes next.
        for (const KeySym key : {XK_q, XK_b, XK_c})
        {
            aDriver.ReleaseKey(key);
        }
    });
    EXPECT_EQ(KeyEvents(log->Events()), std::vector<std::string>{KeyEvent("down", EKey::Q)});
}

// F10 and Alt combinations are the window system's keys: none reaches the
// controller, and Alt+F4 closes the window like the close box, which also stops
// continuous frames and ends the run.
TEST(Keyboard, SystemKeysReachNothingAndAltF4EndsTheRun)
{
    const auto log = std::make_shared<CEventLog>();
    CTestController::SHooks hooks;
    hooks.mInitialise = [](Kestrel::IKestrel& aKestrel) { aKestrel.Core().StartTimer(); };
    RunEngine(log, std::move(hooks), [&](CXDriver& aDriver, Window aWindow) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        aDriver.TapKey(XK_F10);
        aDriver.PressKey(XK_Alt_L);
        aDriver.TapKey(XK_a);
        aDriver.ReleaseKey(XK_Alt_L);
        // A plain key behind them: once it is seen, they have all been handled.
        aDriver.TapKey(XK_b);
        ASSERT_TRUE(log->WaitFor(KeyEvent("up", EKey::B)));
        aDriver.PressKey(XK_Alt_L);
        aDriver.TapKey(XK_F4);
        aDriver.ReleaseKey(XK_Alt_L);
        EXPECT_TRUE(log->WaitFor("destroyed"));
        EXPECT_FALSE(aDriver.IsShown(aWindow));
    });
    EXPECT_EQ(KeyEvents(log->Events()), (std::vector<std::string>{KeyEvent("down", EKey::B), KeyEvent("up", EKey::B)}));
}

} // namespace
} // namespace EngineTests
