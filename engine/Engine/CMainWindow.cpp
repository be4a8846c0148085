/*
 * Creates the game's X window and routes its events. Create builds the window with the visual of
 * the chosen GLX frame-buffer configuration and registers it with the display connection, so that
 * OnEvent receives its events. It also sets the window's fixed size, title, close protocol,
 * cursors and clipboard. OnEvent dispatches exposes, keys, pointer motion, the close request and
 * selection requests; keys pass through VirtualKey and the system-key filter before reaching the
 * input handler set by SetInputHandler. Close ends the run through the engine and the connection's
 * quit, and the destructor frees the X resources Create made.
 */
#include "engine/Engine/CMainWindow.h"

#include "engine/Engine/CEngine.h"
#include "engine/Kestrel/CFatalError.h"
#include "engine/Platform/CMessageBox.h"
#include "engine/Platform/CXErrorTrap.h"
#include "engine/Platform/GlxContext.h"
#include "engine/Platform/ImageFiles.h"
#include "engine/Platform/VirtualKeys.h"
#include "util/Contracts.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include <iostream>
#include <map>

namespace Engine
{

namespace
{

constexpr int DepthBits = 16;

// A 1×1 bitmap whose only bit is clear serves as both source and mask, so the cursor shows no
// pixel. The pixmap can be freed at once because the server keeps the cursor's own copy.
Cursor MakeInvisibleCursor(Display* aDisplay, Window aWindow)
{
    const char empty = 0;
    const Pixmap pixmap = XCreateBitmapFromData(aDisplay, aWindow, &empty, 1, 1);
    XColor black{};
    const Cursor cursor = XCreatePixmapCursor(aDisplay, pixmap, pixmap, &black, &black, 0, 0);
    XFreePixmap(aDisplay, pixmap);
    return cursor;
}

} // namespace

CMainWindow::CMainWindow(CEngine& aEngine, Platform::CDisplayConnection& aConnection)
    : mEngine(aEngine), mConnection(aConnection)
{
}

CMainWindow::~CMainWindow()
{
    Display* display = mConnection.Get();
    // Unregistered before destruction, so the connection stops routing events for this window to
    // an object being destroyed.
    if (mWindow != None)
    {
        mConnection.Unregister(mWindow);
        XDestroyWindow(display, mWindow);
    }
    if (mInvisibleCursor != None)
    {
        // The arrow cursor is freed under the invisible cursor's check because Create makes both
        // together.
        XFreeCursor(display, mInvisibleCursor);
        XFreeCursor(display, mArrowCursor);
    }
    if (mColormap != None)
    {
        XFreeColormap(display, mColormap);
    }
    // Nothing after this waits on the server, so the flush is what sends the queued frees.
    XFlush(display);
}

void CMainWindow::SetInputHandler(Kestrel::IInputHandler* aInputHandler)
{
    mInputHandler = aInputHandler;
}

void CMainWindow::Create(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize)
{
    Util::Require(aDisplayXSize > 0 && aDisplayYSize > 0, "the display size is positive");
    Util::Require(mWindow == None, "the main window is created once");
    mXSize = aDisplayXSize;
    mYSize = aDisplayYSize;
    Display* display = mConnection.Get();
    const int screen = mConnection.Screen();

    // The window must have the visual of the frame buffer OpenGL will draw on.
    mFrameBufferConfig = Platform::ChooseFrameBufferConfig(display, screen, DepthBits);
    XVisualInfo* visualInfo =
        mFrameBufferConfig != nullptr ? glXGetVisualFromFBConfig(display, mFrameBufferConfig) : nullptr;
    Visual* visual = visualInfo != nullptr ? visualInfo->visual : DefaultVisual(display, screen);
    const int depth = visualInfo != nullptr ? visualInfo->depth : DefaultDepth(display, screen);
    if (visualInfo != nullptr)
    {
        // The visual and depth have already been read out, so the info struct can be freed here.
        XFree(visualInfo);
    }
    // A window whose visual may differ from the root's needs a colormap of that visual and an
    // explicit border pixel, or XCreateWindow fails with BadMatch.
    mColormap = XCreateColormap(display, mConnection.Root(), visual, AllocNone);

    // No window manager decorations are known here, so the client rectangle is
    // what gets centred.
    const int x = (DisplayWidth(display, screen) - mXSize) / 2;
    const int y = (DisplayHeight(display, screen) - mYSize) / 2;
    XSetWindowAttributes attributes{};
    attributes.colormap = mColormap;
    attributes.background_pixel = BlackPixel(display, screen);
    attributes.border_pixel = 0;
    // Each mask feeds a case of OnEvent: Expose, KeyPress and KeyRelease, MotionNotify, and
    // MapNotify through StructureNotifyMask. ClientMessage and selection events arrive without any
    // mask.
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | PointerMotionMask | StructureNotifyMask;
    mWindow = XCreateWindow(display, mConnection.Root(), x, y, static_cast<unsigned>(mXSize),
                            static_cast<unsigned>(mYSize), 0, depth, InputOutput, visual,
                            CWColormap | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
    Kestrel::Check(mWindow != None, "XCreateWindow() failed");
    mConnection.Register(mWindow, *this);

    // Fixed size: the window manager may neither grow nor shrink it.
    XSizeHints* hints = XAllocSizeHints();
    // Equal minimum and maximum sizes make the size hints a fixed size.
    hints->flags = USPosition | PPosition | PMinSize | PMaxSize;
    hints->x = x;
    hints->y = y;
    hints->min_width = hints->max_width = mXSize;
    hints->min_height = hints->max_height = mYSize;
    XSetWMNormalHints(display, mWindow, hints);
    XFree(hints);

    const std::string& title = mEngine.Title();
    XStoreName(display, mWindow, title.c_str());
    // WM_NAME set by XStoreName is not UTF-8; _NET_WM_NAME carries the title as UTF-8 for window
    // managers that read it.
    XChangeProperty(display, mWindow, mConnection.Intern("_NET_WM_NAME"), mConnection.Intern("UTF8_STRING"), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XClassHint classHint{const_cast<char*>("kestrel"), const_cast<char*>("KestrelMainWindow")};
    XSetClassHint(display, mWindow, &classHint);
    mDeleteWindow = mConnection.Intern("WM_DELETE_WINDOW");
    // With WM_DELETE_WINDOW registered, the close box sends a ClientMessage that OnEvent turns
    // into Close, instead of the window manager killing the connection.
    XSetWMProtocols(display, mWindow, &mDeleteWindow, 1);

    mArrowCursor = XCreateFontCursor(display, XC_left_ptr);
    // The invisible cursor's bitmap needs the window as its drawable, so it can only be made after
    // the window exists.
    mInvisibleCursor = MakeInvisibleCursor(display, mWindow);
    XDefineCursor(display, mWindow, mArrowCursor);
    mClipboard = std::make_unique<Platform::CClipboard>(mConnection, mWindow);

    XMapRaised(display, mWindow);
    // The sync waits until the server has handled everything above, so any error from creating the
    // window surfaces here.
    XSync(display, False);
}

void CMainWindow::GetSize(std::int32_t& aDisplayXSize, std::int32_t& aDisplayYSize) const
{
    aDisplayXSize = mXSize;
    aDisplayYSize = mYSize;
}

void CMainWindow::Close()
{
    // The close box and Alt+F4 can both arrive, so the guard keeps OnWindowDestroyed, and with it
    // the engine's OnQuit and the quit message, to a single call.
    if (mClosed)
    {
        return;
    }
    // The X window itself lives on until the engine is destroyed, after the
    // OpenGL context that draws on it.
    mClosed = true;
    XUnmapWindow(mConnection.Get(), mWindow);
    // Gone from the screen before the run goes on.
    XSync(mConnection.Get(), False);
    OnWindowDestroyed();
}

void CMainWindow::ShowError(const std::string& aMessage)
{
    // Written to standard error first, so the message is kept even when no message box can be
    // opened.
    std::cerr << mEngine.Title() << ": " << aMessage << std::endl;
    Platform::CMessageBox box;
    if (box.Opened())
    {
        box.Run(mEngine.Title(), aMessage, mWindow);
    }
}

void CMainWindow::Redraw()
{
    // After Close, the window is off the screen and no paint is requested.
    if (!mClosed)
    {
        mConnection.Invalidate(mWindow);
    }
}

void CMainWindow::StartCapturingFrames()
{
    mFrameCapture = std::make_unique<Platform::CFrameCapture>(mXSize, mYSize);
}

void CMainWindow::StopCapturingFrames()
{
    mFrameCapture.reset();
}

void CMainWindow::SwapBuffers()
{
    // The capture is taken before the swap because the back buffer's contents are undefined after
    // glXSwapBuffers.
    if (mFrameCapture)
    {
        mFrameCapture->CaptureBackBuffer();
    }
    glXSwapBuffers(mConnection.Get(), mWindow);
}

void CMainWindow::OnEvent(const XEvent& aEvent)
{
    switch (aEvent.type)
    {
    case Expose:
        // The server sends exposed areas as a series; only the last one, with count 0, triggers a
        // redraw.
        if (aEvent.xexpose.count == 0)
        {
            Redraw();
        }
        break;
    case MapNotify:
    {
        // Being shown on top also activates the window, as the game expects
        // the keyboard from the start. A window manager may refuse; no matter.
        Platform::CXErrorTrap trap(mConnection.Get());
        XSetInputFocus(mConnection.Get(), mWindow, RevertToParent, CurrentTime);
        break;
    }
    case KeyPress:
        OnKeyDown(aEvent.xkey);
        break;
    case KeyRelease:
        OnKeyUp(aEvent.xkey);
        break;
    case MotionNotify:
        OnMouseMove(aEvent.xmotion.x, aEvent.xmotion.y);
        break;
    case ClientMessage:
        // For WM_PROTOCOLS messages, the first data long holds the protocol's atom.
        if (static_cast<Atom>(aEvent.xclient.data.l[0]) == mDeleteWindow)
        {
            Close();
        }
        break;
    case SelectionRequest:
        mClipboard->OnSelectionRequest(aEvent.xselectionrequest);
        break;
    case SelectionClear:
        mClipboard->OnSelectionClear(aEvent.xselectionclear);
        break;
    default:
        break;
    }
}

void CMainWindow::OnPaint()
{
    // Without a frame (frames run on the timer, or the controller has failed)
    // the window keeps what it shows.
    mEngine.OnPaint();
}

void CMainWindow::OnWindowDestroyed()
{
    mEngine.OnQuit();
    mConnection.PostQuit();
}

void CMainWindow::OnMouseMove(int aX, int aY)
{
    // The right and bottom edges are exclusive: in a 640×480 window, x = 640 is already outside.
    mCursorInWindow = aX >= 0 && aX < mXSize && aY >= 0 && aY < mYSize;
    if (!mCursorVisible)
    {
        SetCursorVisible(true);
    }
}

void CMainWindow::SetCursorVisible(bool aVisible)
{
    // Returning early avoids a server request on every key press and pointer move.
    if (aVisible == mCursorVisible)
    {
        return;
    }
    mCursorVisible = aVisible;
    XDefineCursor(mConnection.Get(), mWindow, aVisible ? mArrowCursor : mInvisibleCursor);
}

void CMainWindow::OnKeyDown(const XKeyEvent& aEvent)
{
    const std::uint32_t virtualKey = VirtualKey(aEvent);
    // Order matters here: system keys, then F12, are consumed before the pointer is hidden or the
    // handler hears anything, so neither ever reaches the game as a key-down.
    if (IsSystemKey(aEvent, virtualKey))
    {
        // Alt+F4 closes the window like the close box, as it does everywhere.
        if (virtualKey == Platform::VirtualKeyF4)
        {
            Close();
        }
        return;
    }
    if (virtualKey == Platform::VirtualKeyF12)
    {
        TakeScreenshot(aEvent.time);
        return;
    }
    if (mCursorInWindow)
    {
        SetCursorVisible(false);
    }
    // A virtual key of 0 means the keysym has no code.
    if (mInputHandler != nullptr && virtualKey != 0)
    {
        mInputHandler->OnKeyDown(virtualKey);
    }
}

void CMainWindow::OnKeyUp(const XKeyEvent& aEvent)
{
    const std::uint32_t virtualKey = VirtualKey(aEvent);
    // Uses the same filter as OnKeyDown, so a key release with Alt held never reaches the handler
    // either.
    if (!IsSystemKey(aEvent, virtualKey) && mInputHandler != nullptr && virtualKey != 0)
    {
        mInputHandler->OnKeyUp(virtualKey);
    }
}

std::uint32_t CMainWindow::VirtualKey(const XKeyEvent& aEvent) const
{
    // Copied because XLookupKeysym takes a non-const event.
    XKeyEvent event = aEvent;
    // Index 0 is the unshifted keysym, so a letter or digit maps to the same code whatever the
    // Shift state.
    KeySym keysym = XLookupKeysym(&event, 0);
    if (IsKeypadKey(keysym))
    {
        // The numeric pad means digits or movement depending on Num Lock.
        unsigned int modifiers = 0;
        // Only keypad keys are looked up again with the event's modifier state, so that Num Lock
        // chooses between the digit and the movement keysym.
        XkbLookupKeySym(mConnection.Get(), static_cast<KeyCode>(aEvent.keycode), aEvent.state, &modifiers,
                        &keysym);
    }
    return Platform::VirtualKeyFromKeysym(keysym);
}

bool CMainWindow::IsSystemKey(const XKeyEvent& aEvent, std::uint32_t aVirtualKey)
{
    // Mod1Mask is normally Alt, so any key pressed while Alt is held belongs to the window system.
    return aVirtualKey == Platform::VirtualKeyAlt || aVirtualKey == Platform::VirtualKeyF10 ||
           (aEvent.state & Mod1Mask) != 0;
}

void CMainWindow::TakeScreenshot(Time aTime)
{
    // Without frame capture there is no picture, so F12 does nothing.
    if (!mFrameCapture)
    {
        return;
    }
    const Platform::SPicture picture = mFrameCapture->Picture();
    std::map<Atom, std::vector<std::uint8_t>> contents;
    // The same picture is offered as both BMP and PNG, keyed by target atom.
    contents[mConnection.Intern("image/bmp")] = Platform::MakeBitmapFile(picture);
    contents[mConnection.Intern("image/png")] = Platform::MakePngFile(picture);
    // The key event's timestamp is used for the selection ownership, rather than CurrentTime.
    if (!mClipboard->Offer(aTime, std::move(contents)))
    {
        mEngine.Log("Failed to put the picture on the clipboard");
    }
}

} // namespace Engine
