// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

namespace EngineTests
{
namespace
{

TEST(MainWindow, HasTheRequestedClientSizeCentredOnTheScreenAndShowsTheFrame)
{
    int x = 0, y = 0, xSize = 0, ySize = 0, screenXSize = 0, screenYSize = 0;
    std::vector<std::uint32_t> pixels;
    const auto log = std::make_shared<CEventLog>();
    RunEngine(log, {}, [&](CXDriver& aDriver, Window aWindow) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        aDriver.Geometry(aWindow, x, y, xSize, ySize);
        screenXSize = DisplayWidth(aDriver.Get(), DefaultScreen(aDriver.Get()));
        screenYSize = DisplayHeight(aDriver.Get(), DefaultScreen(aDriver.Get()));
        pixels = aDriver.PixelsOnceShown(aWindow, 0, 0, 0x0000FF);
    });
    EXPECT_EQ(xSize, CTestController::XSize);
    EXPECT_EQ(ySize, CTestController::YSize);
    EXPECT_EQ(x, (screenXSize - CTestController::XSize) / 2);
    EXPECT_EQ(y, (screenYSize - CTestController::YSize) / 2);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(CTestController::XSize * CTestController::YSize));
    EXPECT_EQ(pixels.front(), 0x0000FFu);
    EXPECT_EQ(pixels.back(), 0x0000FFu);
    const std::vector<std::string> expected{"GetOptions", "Initialise", "OnFrame"};
    const std::vector<std::string> events = log->Events();
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3), expected);
    EXPECT_EQ(log->Count("destroyed"), 1u);
}

} // namespace
} // namespace EngineTests
