// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/CChildProcess.h"
#include "tests/engine/Gui/CXDriver.h"

#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace EngineTests
{
namespace
{

using namespace std::chrono_literals;

constexpr std::uint32_t SquareColour = 0xFFBF33;
constexpr std::uint32_t FieldColour = 0x141A29;

std::uint32_t PixelAt(const std::vector<std::uint32_t>& aPixels, int aX, int aY)
{
    return aPixels.at(static_cast<std::size_t>(aY * 640 + aX));
}

TEST(Demo, DrawsItsSquareMovesItWithTheArrowsAndQuitsOnEscape)
{
    CChildProcess demo({KESTREL_DEMO}, {});
    const CXDriver driver;
    const Window window = driver.FindWindow("Kestrel demo");
    ASSERT_NE(window, static_cast<Window>(None));
    // The square starts at 280, 140 and is 80 pixels wide.
    std::vector<std::uint32_t> pixels = driver.PixelsOnceShown(window, 290, 150, SquareColour);
    EXPECT_EQ(PixelAt(pixels, 290, 150), SquareColour);
    EXPECT_EQ(PixelAt(pixels, 355, 150), SquareColour);
    EXPECT_EQ(PixelAt(pixels, 365, 150), FieldColour);
    for (int step = 0; step < 3; ++step)
    {
        driver.TapKey(XK_Right);
    }
    pixels = driver.PixelsOnceShown(window, 385, 150, SquareColour);
    EXPECT_EQ(PixelAt(pixels, 305, 150), FieldColour);
    EXPECT_EQ(PixelAt(pixels, 385, 150), SquareColour);
    // Space starts the blink timer: the square turns to the opposite colour.
    driver.TapKey(XK_space);
    pixels = driver.PixelsOnceShown(window, 385, 150, 0xFFFFFF - SquareColour);
    EXPECT_EQ(PixelAt(pixels, 385, 150), 0xFFFFFF - SquareColour);
    driver.TapKey(XK_Escape);
    EXPECT_EQ(demo.Wait(10), 0);
    EXPECT_NE(demo.StandardError().find("Kestrel demo: arrows move"), std::string::npos);
}

TEST(Demo, WithoutOpenGL31AnErrorBoxIsShownAndTheRunFails)
{
    // Closed by the user, or ended by a signal while it waits for one.
    for (const bool bySignal : {false, true})
    {
        // Mesa then offers contexts up to version 3.0 only.
        CChildProcess demo({KESTREL_DEMO}, {"MESA_GL_VERSION_OVERRIDE=3.0"});
        const CXDriver driver;
        ASSERT_NE(driver.FindWindow("Kestrel demo"), static_cast<Window>(None));
        // The box takes the keyboard once it is shown; Enter closes it.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (demo.StandardError().find("Failed to initialise OpenGL 3.1") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(50ms);
        }
        std::this_thread::sleep_for(500ms);
        if (bySignal)
        {
            demo.Signal(SIGTERM);
        }
        else
        {
            driver.TapKey(XK_Return);
        }
        EXPECT_EQ(demo.Wait(10), 1) << (bySignal ? "SIGTERM" : "Enter");
        const std::string standardError = demo.StandardError();
        EXPECT_NE(standardError.find("Kestrel demo: Failed to initialise OpenGL 3.1"), std::string::npos)
            << standardError;
        // The controller was never initialised, and no module or context was made
        // that shut-down could destroy.
        EXPECT_EQ(standardError.find("arrows move"), std::string::npos) << standardError;
        EXPECT_EQ(standardError.find(" destroyed"), std::string::npos) << standardError;
        EXPECT_EQ(standardError.find("OpenGL context deleted"), std::string::npos) << standardError;
    }
}

} // namespace
} // namespace EngineTests
