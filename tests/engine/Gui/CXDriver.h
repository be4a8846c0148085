#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace EngineTests
{

// A second client of the X server that plays the user: it finds the engine's
// window, types with the XTest extension (real key events, as from a keyboard),
// moves the pointer, reads what the window shows and asks it to close.
class CXDriver
{
public:
    CXDriver();
    ~CXDriver();
    CXDriver(const CXDriver&) = delete;
    CXDriver& operator=(const CXDriver&) = delete;

    Display* Get() const { return mDisplay; }
    // The viewable top-level window named aTitle; None when none appears in time.
    Window FindWindow(const std::string& aTitle,
                      std::chrono::milliseconds aTimeout = std::chrono::seconds(10)) const;
    void PressKey(unsigned long aKeysym) const;
    void ReleaseKey(unsigned long aKeysym) const;
    void TapKey(unsigned long aKeysym) const;
    // Moves the pointer to aX, aY of the screen.
    void MovePointer(int aX, int aY) const;
    // The close box.
    void RequestClose(Window aWindow) const;
    // Makes the server tell the window that all of it must be painted again.
    void ExposeWindow(Window aWindow) const;
    // Position on the screen and size.
    void Geometry(Window aWindow, int& aX, int& aY, int& aXSize, int& aYSize) const;
    // The window's pixels as 0xRRGGBB, top row first.
    std::vector<std::uint32_t> Pixels(Window aWindow) const;
    // The window's pixels once the pixel at aX, aY shows aColour (0xRRGGBB), or
    // as they are when that does not happen in time.
    std::vector<std::uint32_t> PixelsOnceShown(Window aWindow, int aX, int aY, std::uint32_t aColour) const;
    // The window still exists and is shown.
    bool IsShown(Window aWindow) const;

private:
    Display* mDisplay;
};

// Runs a command and returns its standard output.
std::string CommandOutput(const std::string& aCommand);

} // namespace EngineTests
