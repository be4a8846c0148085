/*
 * Keeps the engine's log in an X window of its own: Log stores each line with its time, echoes it
 * to standard error and asks the display connection for a paint, and the paint rewraps the lines
 * when needed, composes text and scroll bar in an off-screen pixmap and copies it to the window.
 * Input reaches OnEvent once the constructor has registered the window; scrolling goes through the
 * layout and asks for a paint only when the view moved. Showing, hiding and raising go through
 * window-manager properties and client messages.
 */
#include "engine/Platform/X11/CConsoleWindow.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Platform/CScrollBarGeometry.h"
#include "engine/Platform/X11/CurrentMonitor.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Platform
{

namespace
{

// Carlito is metric-compatible with the console font of the original design;
// fontconfig falls back to the desktop's sans-serif face where it is missing.
constexpr const char* FontPattern = "Carlito,sans:size=12";

std::tm LocalTimeNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

// Closes aFont at once. Xft otherwise keeps closed fonts for reuse and frees them
// while the display connection closes, after the rendering extension has let go
// of it; the extension then records the dying connection again, and a connection
// opened later at the same address inherits that stale record and sends requests
// the server rejects. Keeping no closed fonts avoids that.
void CloseFontNow(Display* aDisplay, int aScreen, XftFont* aFont)
{
    // XftDefaultSubstitute fills the pattern with the display's current defaults, so only the
    // unreferenced-font limit changes when the pattern is set back.
    FcPattern* defaults = FcPatternCreate();
    XftDefaultSubstitute(aDisplay, aScreen, defaults);
    FcPatternDel(defaults, XFT_MAX_UNREF_FONTS);
    FcPatternAddInteger(defaults, XFT_MAX_UNREF_FONTS, 0);
    XftDefaultSet(aDisplay, defaults); // takes the pattern
    XftFontClose(aDisplay, aFont);
}

void WriteToStandardError(const std::string& aLine)
{
    std::fwrite(aLine.data(), 1, aLine.size(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

CConsoleWindow::CConsoleWindow(CDisplayConnection& aConnection, const std::string& aTitle,
                               const SWindowIdentity& aIdentity)
    : mConnection(aConnection), mDisplay(aConnection.Get())
{
    const int screen = mConnection.Screen();
    mFont = XftFontOpenName(mDisplay, screen, FontPattern);
    Kestrel::Check(mFont != nullptr, "XftFontOpenName() failed");
    // Ascent plus descent is the height of one text line; OnPaint steps down by it and the layout
    // fits lines to the window with it.
    mFontHeight = mFont->ascent + mFont->descent;

    // Centred on one monitor; the window manager's frame is not known here.
    int x = 0;
    int y = 0;
    // CentreIn gives the top-left corner that puts the 640 by 480 client area in the middle of the
    // monitor CurrentMonitor returns.
    CentreIn(CurrentMonitor(mDisplay, screen), ClientXSize, ClientYSize, x, y);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = WhitePixel(mDisplay, screen);
    attributes.event_mask = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask |
                            ButtonMotionMask | KeyPressMask;
    mWindow = XCreateWindow(mDisplay, mConnection.Root(), x, y, ClientXSize, ClientYSize, 0, CopyFromParent,
                            InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    Kestrel::Check(mWindow != None, "XCreateWindow() failed");

    const std::string caption = aTitle + " \u2013 Console";
    // The size hints ask the window manager to keep the chosen position and size.
    XSizeHints sizeHints{};
    sizeHints.flags = PPosition | PSize;
    sizeHints.x = x;
    sizeHints.y = y;
    sizeHints.width = ClientXSize;
    sizeHints.height = ClientYSize;
    Xutf8SetWMProperties(mDisplay, mWindow, caption.c_str(), caption.c_str(), nullptr, 0, &sizeHints, nullptr,
                         nullptr);
    // The game's class and icon: a task bar groups the log with the game.
    SetWindowIdentity(mDisplay, mWindow, aIdentity);
    XChangeProperty(mDisplay, mWindow, mConnection.Intern("_NET_WM_NAME"), mConnection.Intern("UTF8_STRING"),
                    8, PropModeReplace, reinterpret_cast<const unsigned char*>(caption.data()),
                    static_cast<int>(caption.size()));
    // The close box sends a request, which hides the window, instead of ending
    // the connection.
    mDeleteWindow = mConnection.Intern("WM_DELETE_WINDOW");
    XSetWMProtocols(mDisplay, mWindow, &mDeleteWindow, 1);
    // A side window of the game's, not a second application window (normal as
    // the fallback for window managers that know no utility windows).
    const Atom types[] = {mConnection.Intern("_NET_WM_WINDOW_TYPE_UTILITY"),
                          mConnection.Intern("_NET_WM_WINDOW_TYPE_NORMAL")};
    XChangeProperty(mDisplay, mWindow, mConnection.Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(types), 2);

    mGC = XCreateGC(mDisplay, mWindow, 0, nullptr);
    mBlack = AllocateColour(0, 0, 0);
    mWhite = AllocateColour(0xFFFF, 0xFFFF, 0xFFFF);
    mTrack = AllocateColour(0xF0F0, 0xF0F0, 0xF0F0);
    mButton = AllocateColour(0xCDCD, 0xCDCD, 0xCDCD);
    mActive = AllocateColour(0x6060, 0x6060, 0x6060);
    mInactive = AllocateColour(0xBFBF, 0xBFBF, 0xBFBF);
    // Registered last, so the connection passes events and paints to the window only once every
    // member is set.
    mConnection.Register(mWindow, *this);
}

CConsoleWindow::~CConsoleWindow()
{
    // Unregistering first also removes any pending paint of the window, so no paint or event
    // reaches a half-destroyed object.
    mConnection.Unregister(mWindow);
    const int screen = mConnection.Screen();
    for (XftColor* colour : {&mBlack, &mWhite, &mTrack, &mButton, &mActive, &mInactive})
    {
        XftColorFree(mDisplay, DefaultVisual(mDisplay, screen), DefaultColormap(mDisplay, screen), colour);
    }
    if (mDraw != nullptr)
    {
        XftDrawDestroy(mDraw);
    }
    if (mBackBuffer != None)
    {
        XFreePixmap(mDisplay, mBackBuffer);
    }
    XFreeGC(mDisplay, mGC);
    XDestroyWindow(mDisplay, mWindow);
    CloseFontNow(mDisplay, screen, mFont);
}

XftColor CConsoleWindow::AllocateColour(unsigned short aRed, unsigned short aGreen, unsigned short aBlue)
{
    const int screen = mConnection.Screen();
    const XRenderColor value{aRed, aGreen, aBlue, 0xFFFF};
    XftColor colour{};
    Kestrel::Check(XftColorAllocValue(mDisplay, DefaultVisual(mDisplay, screen),
                                      DefaultColormap(mDisplay, screen), &value, &colour) != 0,
                   "XftColorAllocValue() failed");
    return colour;
}

void CConsoleWindow::Map()
{
    // Set anew for every mapping: a window manager drops the states of a window
    // that was withdrawn.
    const Atom states[] = {mConnection.Intern("_NET_WM_STATE_SKIP_TASKBAR"),
                           mConnection.Intern("_NET_WM_STATE_SKIP_PAGER")};
    // The states are set before mapping, so the window manager reads them as it takes the window
    // on.
    XChangeProperty(mDisplay, mWindow, mConnection.Intern("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states), 2);
    XMapWindow(mDisplay, mWindow);
    mVisibility = EVisibility::Shown;
    Redraw(true);
}

void CConsoleWindow::Show()
{
    // A user time of 0 asks the window manager not to focus the window on mapping.
    const long userTime = 0;
    XChangeProperty(mDisplay, mWindow, mConnection.Intern("_NET_WM_USER_TIME"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&userTime), 1);
    Map();
    // Lowering after mapping keeps the log behind the game window.
    XLowerWindow(mDisplay, mWindow);
}

void CConsoleWindow::OnClose()
{
    // XWithdrawWindow unmaps the window and tells the window manager it is withdrawn, which is why
    // Map sets the states again.
    XWithdrawWindow(mDisplay, mWindow, mConnection.Screen());
    // Log keeps adding lines while hidden; only BringToFront maps the window again.
    mVisibility = EVisibility::ClosedByUser;
}

void CConsoleWindow::BringToFront()
{
    if (mVisibility == EVisibility::ClosedByUser)
    {
        // Deleting the zero user time lets the window manager give focus on this mapping; Show's
        // zero would keep it unfocused.
        XDeleteProperty(mDisplay, mWindow, mConnection.Intern("_NET_WM_USER_TIME"));
        Map();
    }
    XRaiseWindow(mDisplay, mWindow);
    // Activation is the window manager's to grant; without one, raising is all.
    XEvent activate{};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = mWindow;
    activate.xclient.message_type = mConnection.Intern("_NET_ACTIVE_WINDOW");
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 1; // the request comes from an application
    activate.xclient.data.l[1] = CurrentTime;
    // EWMH requests go to the root window with these masks so that the window manager, which
    // selects redirection there, receives them.
    XSendEvent(mDisplay, mConnection.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &activate);
}

void CConsoleWindow::Log(const std::string& aMessage)
{
    // Lines numbered from firstNew on are new. If the store drops old lines so that FirstNumber
    // passes firstNew, the max starts at the first line still held.
    const std::size_t firstNew = mLines.EndNumber();
    mLines.Add(aMessage, LocalTimeNow());
    for (std::size_t line = std::max(firstNew, mLines.FirstNumber()); line < mLines.EndNumber(); ++line)
    {
        WriteToStandardError(mLines.Line(line));
    }
    Redraw(true);
}

void CConsoleWindow::Redraw(bool aRewrap)
{
    // Invalidate keeps a window once in its list, so several Redraw calls before the paint cost a
    // single OnPaint.
    mConnection.Invalidate(mWindow);
    // Ored in so that a later Redraw(false) cannot cancel a rewrap still pending.
    mRewrapLines = mRewrapLines || aRewrap;
}

int CConsoleWindow::MeasureText(std::string_view aText) const
{
    XGlyphInfo extents{};
    XftTextExtentsUtf8(mDisplay, mFont, reinterpret_cast<const FcChar8*>(aText.data()),
                       static_cast<int>(aText.size()), &extents);
    // xOff is the advance to the next glyph, not the ink width, so measured pieces line up end to
    // end.
    return extents.xOff;
}

int CConsoleWindow::TextAreaXSize() const
{
    return std::max(0, mXSize - CScrollBarGeometry::Width);
}

void CConsoleWindow::ScrollBy(int aDelta)
{
    // The layout reports whether the view moved; scrolling never changes the wrapping, so no
    // rewrap.
    if (mLayout.ScrollBy(aDelta))
    {
        Redraw(false);
    }
}

void CConsoleWindow::ScrollTo(int aTopLine)
{
    if (mLayout.ScrollTo(aTopLine))
    {
        Redraw(false);
    }
}

void CConsoleWindow::OnEvent(const XEvent& aEvent)
{
    switch (aEvent.type)
    {
    case Expose:
        Redraw(false);
        break;
    case ConfigureNotify:
        // ConfigureNotify also comes for moves and restacking; only a change of size needs a
        // rewrap.
        if (aEvent.xconfigure.width != mXSize || aEvent.xconfigure.height != mYSize)
        {
            mXSize = aEvent.xconfigure.width;
            mYSize = aEvent.xconfigure.height;
            Redraw(true);
        }
        break;
    case ButtonPress:
        OnButtonPress(aEvent.xbutton);
        break;
    case ButtonRelease:
        // Releasing the left button ends a drag; the repaint returns the thumb to its resting
        // colour.
        if (aEvent.xbutton.button == Button1 && mThumbGrab)
        {
            mThumbGrab.reset();
            Redraw(false);
        }
        break;
    case MotionNotify:
        OnMotion(aEvent.xmotion);
        break;
    case KeyPress:
        OnKeyPress(aEvent.xkey);
        break;
    case ClientMessage:
        if (aEvent.xclient.message_type == mConnection.Intern("WM_PROTOCOLS") &&
            static_cast<Atom>(aEvent.xclient.data.l[0]) == mDeleteWindow)
        {
            OnClose();
        }
        break;
    default:
        break;
    }
}

void CConsoleWindow::OnButtonPress(const XButtonEvent& aEvent)
{
    // The wheel: away from the user shows older lines.
    if (aEvent.button == Button4 || aEvent.button == Button5)
    {
        // Button 4 is the wheel turned away: three lines older.
        ScrollBy(aEvent.button == Button4 ? -WheelLines : WheelLines);
        return;
    }
    // Only left clicks in the scroll bar column count; the text area takes no clicks.
    if (aEvent.button != Button1 || aEvent.x < TextAreaXSize())
    {
        return;
    }
    const CScrollBarGeometry bar(mYSize, mLayout.DrawLineCount(), mLayout.MaxLines(), mLayout.ViewLine());
    switch (bar.HitTest(aEvent.y))
    {
    case EScrollBarPart::LineUp:
        ScrollBy(-1);
        break;
    case EScrollBarPart::LineDown:
        ScrollBy(1);
        break;
    case EScrollBarPart::PageUp:
        ScrollBy(-mLayout.MaxLines());
        break;
    case EScrollBarPart::PageDown:
        ScrollBy(mLayout.MaxLines());
        break;
    case EScrollBarPart::Thumb:
        // The grab keeps the pointer's offset into the thumb so the thumb does not jump: a press
        // at y 200 on a thumb starting at 180 stores 20, and a later move to y 250 asks for the
        // view whose thumb starts at 230.
        mThumbGrab = aEvent.y - bar.ThumbStart();
        Redraw(false);
        break;
    case EScrollBarPart::Outside:
        break;
    }
}

void CConsoleWindow::OnMotion(const XMotionEvent& aEvent)
{
    if (!mThumbGrab)
    {
        return;
    }
    const CScrollBarGeometry bar(mYSize, mLayout.DrawLineCount(), mLayout.MaxLines(), mLayout.ViewLine());
    ScrollTo(bar.PositionForThumb(aEvent.y - *mThumbGrab));
}

void CConsoleWindow::OnKeyPress(XKeyEvent aEvent)
{
    // Index 0 gives the unshifted keysym, so modifiers do not change the key; the event is a copy
    // because XLookupKeysym takes a non-const pointer.
    switch (XLookupKeysym(&aEvent, 0))
    {
    case XK_Up:
        ScrollBy(-1);
        break;
    case XK_Down:
        ScrollBy(1);
        break;
    case XK_Page_Up:
        ScrollBy(-mLayout.MaxLines());
        break;
    case XK_Page_Down:
        ScrollBy(mLayout.MaxLines());
        break;
    case XK_Home:
        ScrollTo(0);
        break;
    case XK_End:
        ScrollTo(mLayout.LastViewLine());
        break;
    default:
        break;
    }
}

void CConsoleWindow::PrepareBackBuffer()
{
    if (mBackBuffer != None && mBackBufferXSize == mXSize && mBackBufferYSize == mYSize)
    {
        return;
    }
    const int screen = mConnection.Screen();
    // X rejects pixmaps with a zero side, so a collapsed window still gets a 1 by 1 buffer.
    const Pixmap backBuffer = XCreatePixmap(mDisplay, mWindow, static_cast<unsigned>(std::max(1, mXSize)),
                                            static_cast<unsigned>(std::max(1, mYSize)),
                                            static_cast<unsigned>(DefaultDepth(mDisplay, screen)));
    if (mDraw == nullptr)
    {
        mDraw = XftDrawCreate(mDisplay, backBuffer, DefaultVisual(mDisplay, screen),
                              DefaultColormap(mDisplay, screen));
        Kestrel::Check(mDraw != nullptr, "XftDrawCreate() failed");
    }
    else
    {
        // The draw is pointed at the new pixmap before the old one is freed, so it never refers to
        // a freed drawable.
        XftDrawChange(mDraw, backBuffer);
    }
    if (mBackBuffer != None)
    {
        XFreePixmap(mDisplay, mBackBuffer);
    }
    mBackBuffer = backBuffer;
    mBackBufferXSize = mXSize;
    mBackBufferYSize = mYSize;
}

void CConsoleWindow::OnPaint()
{
    const int textXSize = TextAreaXSize();
    if (mRewrapLines)
    {
        mRewrapLines = false;
        // Wrapping uses the text area's width, not the window's, and waits for the paint so that
        // many logged lines or resize steps cost one rewrap.
        mLayout.Rewrap(mLines, textXSize, mYSize, mFontHeight,
                       [this](std::string_view aText) { return MeasureText(aText); });
    }
    PrepareBackBuffer();

    // The band above the first line is white too: when the lines overflow, the
    // leftover pixels go to the top so that the last line touches the bottom.
    XftDrawRect(mDraw, &mWhite, 0, 0, static_cast<unsigned>(textXSize),
                static_cast<unsigned>(std::max(0, mYSize)));
    const int top = mLayout.TopBand(mYSize, mFontHeight);
    // At most a window's worth of pieces is drawn, from the view line on, and fewer at the end of
    // the log.
    for (int i = 0; i < mLayout.MaxLines() && mLayout.ViewLine() + i < mLayout.DrawLineCount(); ++i)
    {
        const SDrawLine& piece = mLayout.DrawLine(mLayout.ViewLine() + i);
        const std::string& line = mLines.Line(piece.Line);
        XftDrawStringUtf8(mDraw, &mBlack, mFont, 0, top + i * mFontHeight + mFont->ascent,
                          reinterpret_cast<const FcChar8*>(line.data() + piece.Start),
                          static_cast<int>(piece.Length));
    }
    DrawScrollBar();
    // Copying the finished picture in one request keeps the window from showing half-drawn states.
    XCopyArea(mDisplay, mBackBuffer, mWindow, mGC, 0, 0, static_cast<unsigned>(std::max(1, mXSize)),
              static_cast<unsigned>(std::max(1, mYSize)), 0, 0);
}

void CConsoleWindow::DrawScrollBar()
{
    const int left = TextAreaXSize();
    const int width = std::min(CScrollBarGeometry::Width, mXSize);
    const CScrollBarGeometry bar(mYSize, mLayout.DrawLineCount(), mLayout.MaxLines(), mLayout.ViewLine());
    const auto fill = [&](XftColor& aColour, int aTop, int aHeight)
    {
        XftDrawRect(mDraw, &aColour, left, aTop, static_cast<unsigned>(std::max(0, width)),
                    static_cast<unsigned>(std::max(0, aHeight)));
    };
    // The whole column is track first; the buttons, arrows and thumb are painted over it.
    fill(mTrack, 0, mYSize);
    fill(mButton, 0, bar.TrackStart());
    // The bottom button is as tall as the top one, which ends where the track starts.
    fill(mButton, bar.TrackStart() + bar.TrackLength(), bar.TrackStart());
    DrawArrow(0, true, bar.Enabled());
    DrawArrow(bar.TrackStart() + bar.TrackLength(), false, bar.Enabled());
    // A bar with nothing to scroll has no thumb, and its arrows take the inactive colour.
    if (bar.Enabled())
    {
        fill(mThumbGrab ? mActive : mButton, bar.ThumbStart(), bar.ThumbLength());
    }
}

void CConsoleWindow::DrawArrow(int aTop, bool aUp, bool aEnabled)
{
    const int left = TextAreaXSize();
    // The arrow's box is the bar width, or half the window height if that is less; under 8 pixels
    // no arrow is drawn.
    const int size = std::min(CScrollBarGeometry::Width, mYSize / 2);
    if (size < 8)
    {
        return;
    }
    const int middle = left + CScrollBarGeometry::Width / 2;
    // The triangle is 8 pixels wide and 4 tall, centred in the box: with a box of 16 at aTop 0, an
    // up arrow has its tip at y 6 and its base at y 10.
    const int tip = aTop + (aUp ? size / 2 - 2 : size / 2 + 2);
    const int base = aTop + (aUp ? size / 2 + 2 : size / 2 - 2);
    XPoint points[] = {{static_cast<short>(middle), static_cast<short>(tip)},
                       {static_cast<short>(middle - 4), static_cast<short>(base)},
                       {static_cast<short>(middle + 4), static_cast<short>(base)}};
    XSetForeground(mDisplay, mGC, (aEnabled ? mActive : mInactive).pixel);
    XFillPolygon(mDisplay, mBackBuffer, mGC, points, 3, Convex, CoordModeOrigin);
}

} // namespace Platform
