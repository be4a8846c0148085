/*
 * Drives the test X server from a separate client connection. It finds a program's window by
 * title, injects keys and pointer motion through XTest, sends close requests and exposures, and
 * reads window pixels back. Each input call ends with XSync, so the server has handled the request
 * before the test goes on. The waiting calls poll every 20 ms until a deadline. CommandOutput runs
 * a shell command and collects what it prints.
 */
#include "tests/engine/Gui/CXDriver.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace EngineTests
{

namespace
{

std::string WindowName(Display* aDisplay, Window aWindow)
{
    char* name = nullptr;
    // XFetchName returns 0 when the window has no name, which gives an empty string here.
    if (XFetchName(aDisplay, aWindow, &name) == 0 || name == nullptr)
    {
        return {};
    }
    std::string result = name;
    XFree(name);
    return result;
}

} // namespace

// A null name opens the display named by DISPLAY.
CXDriver::CXDriver() : mDisplay(XOpenDisplay(nullptr))
{
    if (mDisplay == nullptr)
    {
        throw std::runtime_error("no X display for the test driver");
    }
}

CXDriver::~CXDriver()
{
    XCloseDisplay(mDisplay);
}

Window CXDriver::FindWindow(const std::string& aTitle, std::chrono::milliseconds aTimeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + aTimeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // Only direct children of the root are searched, and the tree is queried again on every
        // pass because the window may appear later.
        XQueryTree(mDisplay, DefaultRootWindow(mDisplay), &root, &parent, &children, &count);
        Window found = None;
        // The first viewable window whose name matches exactly wins; the result is None once the
        // timeout passes.
        for (unsigned int index = 0; index < count && found == None; ++index)
        {
            if (IsShown(children[index]) && WindowName(mDisplay, children[index]) == aTitle)
            {
                found = children[index];
            }
        }
        if (children != nullptr)
        {
            XFree(children);
        }
        if (found != None)
        {
            return found;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return None;
}

void CXDriver::PressKey(unsigned long aKeysym) const
{
    // The key code is looked up from the keysym; the event goes to whichever window has the focus.
    XTestFakeKeyEvent(mDisplay, XKeysymToKeycode(mDisplay, aKeysym), True, CurrentTime);
    XSync(mDisplay, False);
}

void CXDriver::ReleaseKey(unsigned long aKeysym) const
{
    XTestFakeKeyEvent(mDisplay, XKeysymToKeycode(mDisplay, aKeysym), False, CurrentTime);
    XSync(mDisplay, False);
}

void CXDriver::TapKey(unsigned long aKeysym) const
{
    // Each half is synced on its own, so the press reaches the server before the release.
    PressKey(aKeysym);
    ReleaseKey(aKeysym);
}

void CXDriver::MovePointer(int aX, int aY) const
{
    // The coordinates are on the whole screen, not relative to a window.
    XTestFakeMotionEvent(mDisplay, DefaultScreen(mDisplay), aX, aY, CurrentTime);
    XSync(mDisplay, False);
}

void CXDriver::RequestClose(Window aWindow) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = aWindow;
    event.xclient.message_type = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // This is the message a window manager sends to ask a window to close; format 32 lets the
    // atoms fit in data.l.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(mDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask, the event goes to the client that created the window.
    XSendEvent(mDisplay, aWindow, False, NoEventMask, &event);
    XSync(mDisplay, False);
}

void CXDriver::ExposeWindow(Window aWindow) const
{
    // Clearing the whole window with exposures on sends its owner Expose events.
    XClearArea(mDisplay, aWindow, 0, 0, 0, 0, True);
    XSync(mDisplay, False);
}

void CXDriver::Geometry(Window aWindow, int& aX, int& aY, int& aXSize, int& aYSize) const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(mDisplay, aWindow, &attributes);
    Window child = None;
    // Gives the window's origin in root coordinates; the child is not used.
    XTranslateCoordinates(mDisplay, aWindow, DefaultRootWindow(mDisplay), 0, 0, &aX, &aY, &child);
    aXSize = attributes.width;
    aYSize = attributes.height;
}

std::vector<std::uint32_t> CXDriver::Pixels(Window aWindow) const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(mDisplay, aWindow, &attributes);
    XImage* image = XGetImage(mDisplay, aWindow, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(attributes.width) * attributes.height);
    for (int y = 0; y < attributes.height; ++y)
    {
        for (int x = 0; x < attributes.width; ++x)
        {
            // Rows come one after another, so (x, y) is at index y times width plus x: in a
            // 640-wide window, 290, 150 is index 96290. The mask keeps the low 24 bits.
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        }
    }
    XDestroyImage(image);
    return pixels;
}

std::vector<std::uint32_t> CXDriver::PixelsOnceShown(Window aWindow, int aX, int aY, std::uint32_t aColour) const
{
    XWindowAttributes attributes{};
    // The width is read once, before the loop, and used for indexing.
    XGetWindowAttributes(mDisplay, aWindow, &attributes);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;)
    {
        std::vector<std::uint32_t> pixels = Pixels(aWindow);
        // at() throws when aX, aY lie outside the snapshot.
        if (pixels.at(static_cast<std::size_t>(aY * attributes.width + aX)) == aColour ||
            std::chrono::steady_clock::now() > deadline)
        {
            // After 5 s the last snapshot is returned anyway, so callers must still check the
            // pixel.
            return pixels;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool CXDriver::IsShown(Window aWindow) const
{
    XWindowAttributes attributes{};
    // IsViewable needs the window and all its ancestors to be mapped.
    return XGetWindowAttributes(mDisplay, aWindow, &attributes) != 0 && attributes.map_state == IsViewable;
}

std::string CommandOutput(const std::string& aCommand)
{
    std::string output;
    // The command runs through the shell; if popen fails, the output is empty.
    FILE* pipe = popen(aCommand.c_str(), "r");
    if (pipe == nullptr)
    {
        return output;
    }
    char buffer[65536];
    std::size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    {
        output.append(buffer, count);
    }
    // The command's exit status is dropped; only its output is returned.
    pclose(pipe);
    return output;
}

} // namespace EngineTests
