#pragma once

#include "engine/Platform/CConsoleLayout.h"
#include "engine/Platform/CConsoleLines.h"
#include "engine/Platform/IConsoleWindow.h"
#include "engine/Platform/X11/CDisplayConnection.h"
#include "engine/Platform/X11/IEventHandler.h"
#include "engine/Platform/X11/SWindowIdentity.h"

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace Platform
{

// The engine's log: a second top-level window, normally behind the game window,
// that shows every logged line with its time stamp, wraps lines by characters to
// its width and scrolls with its own scroll bar, the wheel and the keyboard. It is
// a utility window: tiling window managers float it instead of giving it half the
// screen, and task bars and pagers leave it out. Its close box hides it until it
// is brought to the front again. Every line also goes to standard error.
class CConsoleWindow : public IConsoleWindow, public IEventHandler
{
public:
    static constexpr int ClientXSize = 640;
    static constexpr int ClientYSize = 480;
    // Lines one wheel notch scrolls.
    static constexpr int WheelLines = 3;

    // Creates the window, hidden, captioned aTitle followed by " – Console".
    CConsoleWindow(CDisplayConnection& aConnection, const std::string& aTitle,
                   const SWindowIdentity& aIdentity);
    ~CConsoleWindow() override;
    CConsoleWindow(const CConsoleWindow&) = delete;
    CConsoleWindow& operator=(const CConsoleWindow&) = delete;

    void Show() override;
    void BringToFront() override;
    // Adds aMessage with a time stamp of now; the window shows it at its next
    // paint, scrolled to the end.
    void Log(const std::string& aMessage) override;

    Window Handle() const { return mWindow; }
    void OnEvent(const XEvent& aEvent) override;
    void OnPaint() override;

    // The scrolling state, for tests and the scroll bar.
    const CConsoleLayout& Layout() const { return mLayout; }
    // Height in pixels of one line of text.
    int FontHeight() const { return mFontHeight; }
    // Width in pixels of aText in the console's font.
    int MeasureText(std::string_view aText) const;

private:
    enum class EVisibility
    {
        NeverShown,
        Shown,
        ClosedByUser,
    };

    // Maps the window, with the states that keep it out of task bars.
    void Map();
    // The close box: the window goes, the log goes on.
    void OnClose();
    // Schedules a paint; aRewrap also brings the wrapped lines up to date then.
    void Redraw(bool aRewrap);
    void ScrollBy(int aDelta);
    void ScrollTo(int aTopLine);
    void OnButtonPress(const XButtonEvent& aEvent);
    void OnMotion(const XMotionEvent& aEvent);
    void OnKeyPress(XKeyEvent aEvent);
    int TextAreaXSize() const;
    void PrepareBackBuffer();
    void DrawScrollBar();
    void DrawArrow(int aTop, bool aUp, bool aEnabled);
    XftColor AllocateColour(unsigned short aRed, unsigned short aGreen, unsigned short aBlue);

    CDisplayConnection& mConnection; // the engine's X connection and message queue
    Display* mDisplay;               // mConnection's display, for brevity
    XftFont* mFont = nullptr;        // the text font
    int mFontHeight = 0;             // cell height of the font: one text line in pixels
    Window mWindow = None;           // the window
    Atom mDeleteWindow = None;       // the window manager's close request
    EVisibility mVisibility = EVisibility::NeverShown;
    CConsoleLines mLines;            // the log lines
    CConsoleLayout mLayout;          // the lines wrapped to the window, and the view
    bool mRewrapLines = false;       // mLayout must be brought up to date before the next paint
    int mXSize = ClientXSize;        // client width as last configured
    int mYSize = ClientYSize;        // client height as last configured
    std::optional<int> mThumbGrab;   // while the thumb is dragged: pointer y minus thumb top
    Pixmap mBackBuffer = None;       // each paint is composed here, then copied at once
    int mBackBufferXSize = 0;
    int mBackBufferYSize = 0;
    XftDraw* mDraw = nullptr; // draws text and rectangles into mBackBuffer
    GC mGC = nullptr;         // fills the arrow triangles and copies the back buffer
    XftColor mBlack{};        // text
    XftColor mWhite{};        // background
    XftColor mTrack{};        // scroll bar track
    XftColor mButton{};       // arrow buttons and the thumb at rest
    XftColor mActive{};       // arrows that can scroll, and the thumb while dragged
    XftColor mInactive{};     // arrows of a bar with nothing to scroll
};

} // namespace Platform
