// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "engine/Platform/Monitors.h"

namespace
{

using Platform::SScreenArea;

TEST(Monitors, TheMonitorUnderThePointerElseThePrimaryElseTheFirstElseTheScreen)
{
    // The screen spans both monitors: left is 1920 × 1080 at x 0, and right is 640 × 480 at x 1920
    // and is the primary (last field true).
    const SScreenArea screen{0, 0, 2560, 1080, true};
    const SScreenArea left{0, 0, 1920, 1080, false};
    const SScreenArea right{1920, 0, 640, 480, true};
    struct SCase
    {
        std::vector<SScreenArea> mMonitors;
        int mPointerX;
        int mPointerY;
        SScreenArea mExpected;
    };
    // 2000,700 lies past the right monitor's 480-pixel height, so it is in no monitor and the
    // primary is chosen. -1,-1 is in no monitor either. With no primary the first one is chosen,
    // and with no monitors the whole screen.
    for (const SCase& each : {SCase{{left, right}, 100, 100, left}, SCase{{left, right}, 1920, 0, right},
                              SCase{{left, right}, 2000, 700, right}, // below the smaller monitor: the primary
                              SCase{{left, right}, -1, -1, right}, SCase{{left, SScreenArea{1920, 0, 640, 480, false}}, -1, -1, left},
                              SCase{{}, 100, 100, screen}})
    {
        EXPECT_EQ(Platform::ChooseMonitor(each.mMonitors, each.mPointerX, each.mPointerY, screen), each.mExpected)
            << each.mPointerX << "," << each.mPointerY;
    }
}

TEST(Monitors, AWindowIsCentredInItsMonitor)
{
    int x = 0;
    int y = 0;
    // Half the spare room on each axis: x = 1920 + (1280 - 960) / 2 = 2080 and y = 0 + (1024 -
    // 576) / 2 = 224.
    Platform::CentreIn(SScreenArea{1920, 0, 1280, 1024, false}, 960, 576, x, y);
    EXPECT_EQ(x, 2080);
    EXPECT_EQ(y, 224);
}

} // namespace
