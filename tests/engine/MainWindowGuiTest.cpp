// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace EngineTests
{
namespace
{

TEST(MainWindow, HasTheRequestedClientSizeCentredOnTheScreenAndShowsTheFrame)
{
    // The driver thread fills these, and they are read only after RunEngine returns, once that
    // thread has been joined.
    int x = 0, y = 0, xSize = 0, ySize = 0, screenXSize = 0, screenYSize = 0;
    std::vector<std::uint32_t> pixels;
    const auto log = std::make_shared<CEventLog>();
    RunEngine(log, {}, [&](CXDriver& aDriver, Window aWindow) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        aDriver.Geometry(aWindow, x, y, xSize, ySize);
        screenXSize = DisplayWidth(aDriver.Get(), DefaultScreen(aDriver.Get()));
        screenYSize = DisplayHeight(aDriver.Get(), DefaultScreen(aDriver.Get()));
        // Waits for the top-left pixel to show 0x0000FF before taking the pixels, so the check
        // does not depend on when the first frame reaches the screen.
        pixels = aDriver.PixelsOnceShown(aWindow, 0, 0, 0x0000FF);
    });
    EXPECT_EQ(xSize, CTestController::XSize);
    EXPECT_EQ(ySize, CTestController::YSize);
    // Integer division rounds the centring down; for example, a 1921-pixel screen and a 960-pixel
    // window give x = 480.
    EXPECT_EQ(x, (screenXSize - CTestController::XSize) / 2);
    EXPECT_EQ(y, (screenYSize - CTestController::YSize) / 2);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(CTestController::XSize * CTestController::YSize));
    EXPECT_EQ(pixels.front(), 0x0000FFu);
    EXPECT_EQ(pixels.back(), 0x0000FFu);
    const std::vector<std::string> expected{"GetOptions", "Initialise", "OnFrame"};
    const std::vector<std::string> events = log->Events();
    // A fourth event is required beyond the first three; "destroyed" must appear exactly once.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3), expected);
    EXPECT_EQ(log->Count("destroyed"), 1u);
}

// Whether the pointer shows anything: the invisible cursor has no opaque pixel.
bool PointerVisible(Display* aDisplay)
{
    XFixesCursorImage* image = XFixesGetCursorImage(aDisplay);
    bool visible = false;
    // Each XFixes cursor pixel keeps alpha in the top byte of its low 32 bits, and any non-zero
    // alpha counts as visible; when the request returns null the pointer counts as hidden.
    for (int pixel = 0; image != nullptr && pixel < image->width * image->height; ++pixel)
    {
        visible = visible || (image->pixels[pixel] & 0xFF000000ul) != 0;
    }
    if (image != nullptr)
    {
        XFree(image);
    }
    return visible;
}

bool PointerVisibleSoon(Display* aDisplay, bool aVisible)
{
    // Polls up to 100 times, 20 ms apart (about two seconds), then checks once more so the result
    // is the state at the end of the wait.
    for (int attempt = 0; attempt < 100 && PointerVisible(aDisplay) != aVisible; ++attempt)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return PointerVisible(aDisplay) == aVisible;
}

TEST(MainWindow, TypingOverTheWindowHidesThePointerAndMovingItShowsItAgain)
{
    const auto log = std::make_shared<CEventLog>();
    RunEngine(log, {}, [&](CXDriver& aDriver, Window aWindow) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        int x = 0, y = 0, xSize = 0, ySize = 0;
        aDriver.Geometry(aWindow, x, y, xSize, ySize);
        aDriver.MovePointer(x + 10, y + 10);
        EXPECT_TRUE(PointerVisibleSoon(aDriver.Get(), true));
        aDriver.TapKey(XK_a);
        aDriver.TapKey(XK_a);
        // Waits for the second "up A", so both taps have been handled before the pointer is
        // checked.
        EXPECT_TRUE(log->WaitFor(KeyEvent("up", Kestrel::EKey::A), 2));
        EXPECT_TRUE(PointerVisibleSoon(aDriver.Get(), false));
        aDriver.MovePointer(x + 20, y + 20);
        EXPECT_TRUE(PointerVisibleSoon(aDriver.Get(), true));
    });
}

} // namespace
} // namespace EngineTests
