// GoogleTest comes first: it has names that Xlib defines as macros.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Platform/X11/CConsoleWindow.h"
#include "engine/Platform/CScrollBarGeometry.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <functional>
#include <thread>

namespace
{

using Platform::CConsoleWindow;

// Each test gets a display connection and a console window on it. The window acts only when its
// events are dispatched, hence the pump helpers. mConnection is declared before mConsole, so it is
// built first and destroyed last.
class ConsoleWindowGuiTest : public ::testing::Test
{
protected:
    // Handles the engine's messages until aCondition holds (or a second has passed).
    bool PumpUntil(const std::function<bool()>& aCondition)
    {
        // The do-while tests the condition at least once, even if the deadline has already passed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        do
        {
            // XSync flushes the requests and waits for the server, so events they cause are queued
            // before DispatchMessages runs.
            XSync(mConnection.Get(), False);
            mConnection.DispatchMessages();
            if (aCondition())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
    void Pump()
    {
        PumpUntil([] { return false; });
    }
    void PumpBriefly()
    {
        // Five sync-and-dispatch rounds with no sleep suit effects that need no window manager
        // round trip; mapping the window needs PumpUntil instead.
        for (int i = 0; i < 5; ++i)
        {
            XSync(mConnection.Get(), False);
            mConnection.DispatchMessages();
        }
    }

    int MapState()
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(mConnection.Get(), mConsole.Handle(), &attributes);
        return attributes.map_state;
    }

    // The atoms of an ATOM[] property of the console.
    std::vector<Atom> AtomProperty(const char* aName)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        // Reads up to 64 items from offset 0 as XA_ATOM. Xlib hands back format-32 data as
        // long-sized values, matching Atom. A missing property leaves data null, which yields an
        // empty vector.
        XGetWindowProperty(mConnection.Get(), mConsole.Handle(), mConnection.Intern(aName), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &remaining, &data);
        std::vector<Atom> atoms;
        if (data != nullptr)
        {
            const auto* values = reinterpret_cast<const Atom*>(data);
            atoms.assign(values, values + count);
            XFree(data);
        }
        return atoms;
    }

    // A synthetic ButtonPress sent with XSendEvent goes only to clients that selected
    // ButtonPressMask; x and y are relative to the console window.
    void SendButton(unsigned aButton, int aX, int aY)
    {
        XEvent event{};
        event.xbutton.type = ButtonPress;
        event.xbutton.window = mConsole.Handle();
        event.xbutton.button = aButton;
        event.xbutton.x = aX;
        event.xbutton.y = aY;
        XSendEvent(mConnection.Get(), mConsole.Handle(), False, ButtonPressMask, &event);
        PumpBriefly();
    }

    void LogLines(int aCount)
    {
        for (int i = 0; i < aCount; ++i)
        {
            mConsole.Log("line " + std::to_string(i));
        }
        PumpBriefly();
    }

    Platform::CDisplayConnection mConnection;
    CConsoleWindow mConsole{mConnection, "Brindlemoor", {"brindlemoor", "Brindlemoor", {}}};
};

TEST_F(ConsoleWindowGuiTest, StartsHiddenWithItsCaptionAndShowsOnRequest)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Reads the title as UTF8_STRING, which is expected to be the caption passed to the console, a
    // separator and "Console".
    XGetWindowProperty(mConnection.Get(), mConsole.Handle(), mConnection.Intern("_NET_WM_NAME"), 0, 1024,
                       False, mConnection.Intern("UTF8_STRING"), &type, &format, &count, &remaining, &data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), count), "Brindlemoor \xE2\x80\x93 Console");
    XFree(data);

    EXPECT_EQ(MapState(), IsUnmapped);
    mConsole.BringToFront(); // does not show a hidden window
    PumpBriefly();
    EXPECT_EQ(MapState(), IsUnmapped);
    mConsole.Show();
    // Mapping goes through the window manager, so this waits up to a second rather than pumping a
    // fixed number of times.
    EXPECT_TRUE(PumpUntil([&] { return MapState() == IsViewable; }));
}

TEST_F(ConsoleWindowGuiTest, EveryLineAlsoGoesToStandardError)
{
    ::testing::internal::CaptureStderr();
    mConsole.Log("Started");
    mConsole.Log("Controller OnFrame() failed\nboom");
    const std::string output = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(output,
                ::testing::MatchesRegex("[0-9]{2}/[0-9]{2}/[0-9]{4}\n"
                                        "\\[[0-9]{2}:[0-9]{2}:[0-9]{2}\\] Started\n"
                                        "\\[[0-9]{2}:[0-9]{2}:[0-9]{2}\\] Controller OnFrame\\(\\) failed\n"
                                        "boom\n"));
}

TEST_F(ConsoleWindowGuiTest, WrapsAtTheLastCharacterThatFits)
{
    // 300 characters are more than the text area holds, so the line must wrap into several draw
    // lines.
    const std::string text(300, 'x');
    mConsole.Log(text);
    PumpBriefly();
    const auto& layout = mConsole.Layout();
    // The text area is the client width less the scroll bar at its right.
    const int textWidth = CConsoleWindow::ClientXSize - Platform::CScrollBarGeometry::Width;
    ASSERT_GE(layout.DrawLineCount(), 3);             // the date line and at least two pieces
    const std::string stamped = "[00:00:00] " + text; // same widths as the real stamp's digits
    for (int i = 1; i < layout.DrawLineCount() - 1; ++i)
    {
        const auto& piece = layout.DrawLine(i);
        EXPECT_LE(mConsole.MeasureText(stamped.substr(piece.Start, piece.Length)), textWidth);
        EXPECT_GT(mConsole.MeasureText(stamped.substr(piece.Start, piece.Length + 1)), textWidth);
    }
}

TEST_F(ConsoleWindowGuiTest, WheelAndScrollBarMoveTheView)
{
    mConsole.Show();
    LogLines(100);
    const auto& layout = mConsole.Layout();
    // After logging, the view sits at the last view line, that is, it follows the newest text.
    const int end = layout.LastViewLine();
    ASSERT_GT(end, 10);
    EXPECT_EQ(layout.ViewLine(), end);

    // Button4 is wheel up and Button5 wheel down; the second Button5 shows that the view is
    // clamped at the end.
    SendButton(Button4, 100, 100);
    EXPECT_EQ(layout.ViewLine(), end - CConsoleWindow::WheelLines);
    SendButton(Button5, 100, 100);
    SendButton(Button5, 100, 100); // already at the end
    EXPECT_EQ(layout.ViewLine(), end);

    // Eight pixels from the right edge lies inside the scroll bar. With the view at the end the
    // thumb is at the bottom, so a click at y 20 lands in the track, which pages by MaxLines.
    const int barX = CConsoleWindow::ClientXSize - 8;
    SendButton(Button1, barX, 5); // the up arrow
    EXPECT_EQ(layout.ViewLine(), end - 1);
    SendButton(Button1, barX, 20); // the track above the thumb
    EXPECT_EQ(layout.ViewLine(), end - 1 - layout.MaxLines());

    // New lines bring the view back to the end.
    LogLines(1);
    EXPECT_EQ(layout.ViewLine(), layout.LastViewLine());
}

TEST_F(ConsoleWindowGuiTest, IsAUtilityWindowOutOfTheTaskBarThatCloseHidesUntilBroughtToTheFront)
{
    mConsole.Show();
    // Window properties are read only after mapping has happened.
    ASSERT_TRUE(PumpUntil([&] { return MapState() == IsViewable; }));
    EXPECT_EQ(AtomProperty("_NET_WM_WINDOW_TYPE").at(0), mConnection.Intern("_NET_WM_WINDOW_TYPE_UTILITY"));
    EXPECT_THAT(AtomProperty("_NET_WM_STATE"),
                ::testing::UnorderedElementsAre(mConnection.Intern("_NET_WM_STATE_SKIP_TASKBAR"),
                                                mConnection.Intern("_NET_WM_STATE_SKIP_PAGER")));

    // Builds the WM_DELETE_WINDOW message that a window manager sends: WM_PROTOCOLS type, format
    // 32, and the protocol atom in data.l[0]. Here it hides the window instead of destroying it.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = mConsole.Handle();
    close.xclient.message_type = mConnection.Intern("WM_PROTOCOLS");
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(mConnection.Intern("WM_DELETE_WINDOW"));
    XSendEvent(mConnection.Get(), mConsole.Handle(), False, NoEventMask, &close);
    EXPECT_TRUE(PumpUntil([&] { return MapState() == IsUnmapped; }));
    // Logging goes on behind the closed window; the next error brings it back.
    LogLines(1);
    EXPECT_EQ(MapState(), IsUnmapped);
    // A window that was shown and then closed comes back through BringToFront, unlike the
    // never-shown window in the first test.
    mConsole.BringToFront();
    EXPECT_TRUE(PumpUntil([&] { return MapState() == IsViewable; }));
}

TEST_F(ConsoleWindowGuiTest, OverflowingLinesEndAtTheBottomBelowAWhiteBand)
{
    mConsole.Show();
    // XGetImage needs the window to be viewable, so the test stops if mapping does not happen.
    ASSERT_TRUE(PumpUntil([&] { return MapState() == IsViewable; }));
    LogLines(100);
    const int height = CConsoleWindow::ClientYSize;
    // When the lines overflow, the last line is aligned with the bottom edge; TopBand is the
    // leftover pixel rows above the first line, which must be left white.
    const int band = mConsole.Layout().TopBand(height, mConsole.FontHeight());
    const int textWidth = CConsoleWindow::ClientXSize - Platform::CScrollBarGeometry::Width;

    // Only the text area is captured, so the scroll bar's pixels do not count as ink.
    XImage* image =
        XGetImage(mConnection.Get(), mConsole.Handle(), 0, 0, textWidth, height, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    const unsigned long white = WhitePixel(mConnection.Get(), mConnection.Screen());
    int bandInk = 0;
    for (int y = 0; y < band; ++y)
    {
        for (int x = 0; x < textWidth; ++x)
        {
            bandInk += XGetPixel(image, x, y) != white ? 1 : 0;
        }
    }
    int lastLineInk = 0;
    // The bottom FontHeight rows across the first 100 pixels must contain ink, proving the last
    // line is drawn flush with the bottom edge.
    for (int y = height - mConsole.FontHeight(); y < height; ++y)
    {
        for (int x = 0; x < 100; ++x)
        {
            lastLineInk += XGetPixel(image, x, y) != white ? 1 : 0;
        }
    }
    XDestroyImage(image);
    EXPECT_EQ(bandInk, 0);
    EXPECT_GT(lastLineInk, 20);
}

} // namespace
