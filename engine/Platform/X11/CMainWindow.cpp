#include "engine/Platform/X11/CMainWindow.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Platform/ImageFiles.h"
#include "engine/Platform/VirtualKeys.h"
#include "engine/Platform/X11/CGlxRenderingContext.h"
#include "engine/Platform/X11/CMessageBox.h"
#include "engine/Platform/X11/CXErrorTrap.h"
#include "engine/Platform/X11/GlxContext.h"
#include "engine/Platform/X11/KeysymVirtualKeys.h"
#include "util/Contracts.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace Platform
{

namespace
{

constexpr int DepthBits = 16;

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

CMainWindow::CMainWindow(IWindowOwner& aOwner, std::string aTitle, CDisplayConnection& aConnection,
                         int aEndRequests)
    : mOwner(aOwner), mTitle(std::move(aTitle)), mConnection(aConnection), mEndRequests(aEndRequests)
{
}

CMainWindow::~CMainWindow()
{
    Display* display = mConnection.Get();
    if (mWindow != None)
    {
        mConnection.Unregister(mWindow);
        if (!mDestroyed)
        {
            XDestroyWindow(display, mWindow);
        }
    }
    if (mInvisibleCursor != None)
    {
        XFreeCursor(display, mInvisibleCursor);
        XFreeCursor(display, mArrowCursor);
    }
    if (mColormap != None)
    {
        XFreeColormap(display, mColormap);
    }
    XFlush(display);
}

void CMainWindow::SetInputHandler(Kestrel::IInputHandler* aInputHandler)
{
    mInputHandler = aInputHandler;
}

void CMainWindow::Create(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize, std::int32_t aPixelScale,
                         const SWindowState& aState, const SScreenArea& aMonitor,
                         const SWindowIdentity& aIdentity)
{
    Util::Require(aState.mXSize > 0 && aState.mYSize > 0, "the window size is positive");
    Util::Require(mWindow == None, "the main window is created once");
    mFit.emplace(aDisplayXSize, aDisplayYSize, aPixelScale);
    mXSize = aState.mXSize;
    mYSize = aState.mYSize;
    mPicture = mFit->Fit(mXSize, mYSize);
    mWindowedSize = mEarlierWindowedSize = SWindowState{mXSize, mYSize, false, false};
    mAwaitingFirstSize = !aState.mFullscreen && !aState.mMaximised;
    Display* display = mConnection.Get();
    const int screen = mConnection.Screen();

    // The window must have the visual of the frame buffer OpenGL will draw on.
    mFrameBufferConfig = ChooseFrameBufferConfig(display, screen, DepthBits);
    XVisualInfo* visualInfo =
        mFrameBufferConfig != nullptr ? glXGetVisualFromFBConfig(display, mFrameBufferConfig) : nullptr;
    Visual* visual = visualInfo != nullptr ? visualInfo->visual : DefaultVisual(display, screen);
    const int depth = visualInfo != nullptr ? visualInfo->depth : DefaultDepth(display, screen);
    if (visualInfo != nullptr)
    {
        XFree(visualInfo);
    }
    mColormap = XCreateColormap(display, mConnection.Root(), visual, AllocNone);

    // On one monitor, not across the seam between two. No window manager
    // decorations are known here, so the client rectangle is what gets centred.
    int x = 0;
    int y = 0;
    CentreIn(aMonitor, mXSize, mYSize, x, y);
    XSetWindowAttributes attributes{};
    attributes.colormap = mColormap;
    attributes.background_pixel = BlackPixel(display, screen);
    attributes.border_pixel = 0;
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | PointerMotionMask |
                            StructureNotifyMask | FocusChangeMask | PropertyChangeMask;
    mWindow = XCreateWindow(display, mConnection.Root(), x, y, static_cast<unsigned>(mXSize),
                            static_cast<unsigned>(mYSize), 0, depth, InputOutput, visual,
                            CWColormap | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
    Kestrel::Check(mWindow != None, "XCreateWindow() failed");
    mConnection.Register(mWindow, *this);

    // Any size from half the picture's source size up: smaller than that nothing
    // can be made out. No position is asked for: a window manager places the
    // window by its own rules, which know the panels and the player's habits.
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PMinSize;
    hints->min_width = std::max(1, aDisplayXSize / aPixelScale / 2);
    hints->min_height = std::max(1, aDisplayYSize / aPixelScale / 2);
    XSetWMNormalHints(display, mWindow, hints);
    XFree(hints);

    XStoreName(display, mWindow, mTitle.c_str());
    XChangeProperty(display, mWindow, mConnection.Intern("_NET_WM_NAME"), mConnection.Intern("UTF8_STRING"), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(mTitle.data()),
                    static_cast<int>(mTitle.size()));
    SetWindowIdentity(display, mWindow, aIdentity);
    mIdentityIcon = aIdentity.mIcon;
    mProtocols = mConnection.Intern("WM_PROTOCOLS");
    mDeleteWindow = mConnection.Intern("WM_DELETE_WINDOW");
    mPing = mConnection.Intern("_NET_WM_PING");
    Atom protocols[] = {mDeleteWindow, mPing};
    XSetWMProtocols(display, mWindow, protocols, 2);
    mState = mConnection.Intern("_NET_WM_STATE");
    mStateFullscreen = mConnection.Intern("_NET_WM_STATE_FULLSCREEN");
    mStateMaximisedVert = mConnection.Intern("_NET_WM_STATE_MAXIMIZED_VERT");
    mStateMaximisedHorz = mConnection.Intern("_NET_WM_STATE_MAXIMIZED_HORZ");
    std::vector<Atom> states;
    if (aState.mFullscreen)
    {
        states.push_back(mStateFullscreen);
    }
    if (aState.mMaximised)
    {
        states.insert(states.end(), {mStateMaximisedVert, mStateMaximisedHorz});
    }
    if (!states.empty())
    {
        // Asked for before the window is shown, a window manager maps it so.
        XChangeProperty(display, mWindow, mState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    }

    mArrowCursor = XCreateFontCursor(display, XC_left_ptr);
    mInvisibleCursor = MakeInvisibleCursor(display, mWindow);
    XDefineCursor(display, mWindow, mArrowCursor);
    mClipboard = std::make_unique<CClipboard>(mConnection, mWindow);

    XMapRaised(display, mWindow);
    XSync(display, False);
}

void CMainWindow::GetSize(std::int32_t& aDisplayXSize, std::int32_t& aDisplayYSize) const
{
    aDisplayXSize = mPicture.mXSize;
    aDisplayYSize = mPicture.mYSize;
}

std::unique_ptr<IRenderingContext> CMainWindow::CreateRenderingContext(int aVersion)
{
    GLXContext context = CreateRenderingContextForDevice(aVersion, mConnection.Get(), mFrameBufferConfig, mWindow);
    if (context == nullptr)
    {
        return nullptr;
    }
    return std::make_unique<CGlxRenderingContext>(mConnection.Get(), context);
}

SWindowState CMainWindow::State() const
{
    return SWindowState{mWindowedSize.mXSize, mWindowedSize.mYSize, mFullscreen, mMaximised};
}

void CMainWindow::Close()
{
    if (mClosed)
    {
        return;
    }
    // The X window itself lives on until the engine is destroyed, after the
    // OpenGL context that draws on it.
    mClosed = true;
    if (!mDestroyed)
    {
        XUnmapWindow(mConnection.Get(), mWindow);
        // Gone from the screen before the run goes on.
        XSync(mConnection.Get(), False);
    }
    OnWindowDestroyed();
}

void CMainWindow::ShowError(const std::string& aMessage)
{
    std::cerr << mTitle << ": " << aMessage << std::endl;
    CMessageBox box;
    if (box.Opened())
    {
        box.Run(mTitle, aMessage, mWindow, mIdentityIcon, mEndRequests);
    }
}

void CMainWindow::Redraw()
{
    if (!mClosed)
    {
        mConnection.Invalidate(mWindow);
    }
}

void CMainWindow::StartCapturingFrames()
{
    mFrameCapture = std::make_unique<CFrameCapture>();
}

void CMainWindow::StopCapturingFrames()
{
    mFrameCapture.reset();
}

void CMainWindow::BeginFrame()
{
    glViewport(0, 0, mXSize, mYSize);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // OpenGL counts rows from the bottom.
    glViewport(mPicture.mX, mYSize - mPicture.mY - mPicture.mYSize, mPicture.mXSize, mPicture.mYSize);
}

void CMainWindow::SwapBuffers()
{
    if (mDestroyed)
    {
        return;
    }
    if (mFrameCapture)
    {
        mFrameCapture->CaptureBackBuffer(mPicture.mX, mYSize - mPicture.mY - mPicture.mYSize, mPicture.mXSize,
                                         mPicture.mYSize);
    }
    glXSwapBuffers(mConnection.Get(), mWindow);
}

void CMainWindow::HandOverClipboard()
{
    // A manager that does not answer within this must not hold up the exit.
    constexpr std::chrono::seconds HandOverTimeout{2};
    if (!mDestroyed && mClipboard && mClipboard->HandOver(HandOverTimeout))
    {
        mOwner.Log("The screenshot on the clipboard was handed to the clipboard manager");
    }
}

void CMainWindow::OnEvent(const XEvent& aEvent)
{
    switch (aEvent.type)
    {
    case Expose:
        if (aEvent.xexpose.count == 0)
        {
            Redraw();
        }
        break;
    case MapNotify:
    {
        // Being shown on top also activates the window, as the game expects
        // the keyboard from the start. A window manager may refuse; no matter.
        CXErrorTrap trap(mConnection.Get());
        XSetInputFocus(mConnection.Get(), mWindow, RevertToParent, CurrentTime);
        break;
    }
    case ConfigureNotify:
        OnConfigure(aEvent.xconfigure.width, aEvent.xconfigure.height);
        break;
    case PropertyNotify:
        if (aEvent.xproperty.atom == mState)
        {
            OnStateChanged();
        }
        break;
    case DestroyNotify:
        if (aEvent.xdestroywindow.window == mWindow && !mDestroyed)
        {
            // Not by us: the engine destroys its window only after the run.
            mDestroyed = true;
            mOwner.Log("The main window was destroyed by another program");
            Close();
        }
        break;
    case KeyPress:
        OnKeyDown(aEvent.xkey);
        break;
    case KeyRelease:
        OnKeyUp(aEvent.xkey);
        break;
    case FocusOut:
        // Focus moving between this window's own parts keeps the keyboard here.
        if (aEvent.xfocus.detail != NotifyInferior)
        {
            ReleaseHeldKeys();
        }
        break;
    case MotionNotify:
        OnMouseMove(aEvent.xmotion.x, aEvent.xmotion.y);
        break;
    case ClientMessage:
        OnClientMessage(aEvent.xclient);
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
    mOwner.OnPaint();
}

void CMainWindow::OnWindowDestroyed()
{
    mOwner.OnQuit();
    mConnection.PostQuit();
}

void CMainWindow::OnConfigure(int aXSize, int aYSize)
{
    if (mAwaitingFirstSize)
    {
        mAwaitingFirstSize = false;
        mSizeImposed = aXSize != mXSize || aYSize != mYSize;
    }
    if (aXSize == mXSize && aYSize == mYSize)
    {
        return;
    }
    mXSize = aXSize;
    mYSize = aYSize;
    mPicture = mFit->Fit(mXSize, mYSize);
    if (!mFullscreen && !mMaximised && !mSizeImposed)
    {
        mEarlierWindowedSize = mWindowedSize;
        mWindowedSize = SWindowState{mXSize, mYSize, false, false};
    }
    Redraw();
}

void CMainWindow::OnClientMessage(const XClientMessageEvent& aEvent)
{
    if (aEvent.message_type != mProtocols)
    {
        return;
    }
    const auto protocol = static_cast<Atom>(aEvent.data.l[0]);
    if (protocol == mDeleteWindow)
    {
        Close();
    }
    else if (protocol == mPing)
    {
        // The answer goes back to the root window: the window manager listens there.
        XEvent reply{};
        reply.xclient = aEvent;
        reply.xclient.window = mConnection.Root();
        XSendEvent(mConnection.Get(), mConnection.Root(), False,
                   SubstructureNotifyMask | SubstructureRedirectMask, &reply);
    }
}

void CMainWindow::OnStateChanged()
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> states;
    if (XGetWindowProperty(mConnection.Get(), mWindow, mState, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr)
    {
        const auto* values = reinterpret_cast<const Atom*>(data);
        states.assign(values, values + count);
        XFree(data);
    }
    const auto has = [&](Atom aState) { return std::find(states.begin(), states.end(), aState) != states.end(); };
    const bool fullscreen = has(mStateFullscreen);
    const bool maximised = has(mStateMaximisedVert) && has(mStateMaximisedHorz);
    const bool grewWithTheState = mWindowedSize.mXSize == mXSize && mWindowedSize.mYSize == mYSize &&
                                  mXSize >= mEarlierWindowedSize.mXSize && mYSize >= mEarlierWindowedSize.mYSize &&
                                  (mXSize > mEarlierWindowedSize.mXSize || mYSize > mEarlierWindowedSize.mYSize);
    if (((fullscreen && !mFullscreen) || (maximised && !mMaximised)) && grewWithTheState)
    {
        // The full-screen or maximised size came before the state and was taken
        // for a windowed one.
        mWindowedSize = mEarlierWindowedSize;
    }
    mFullscreen = fullscreen;
    mMaximised = maximised;
}

void CMainWindow::ToggleFullscreen()
{
    // The window manager's full-screen state, not a change of video mode: asked
    // of the window manager, which answers with the new size and state.
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = mWindow;
    request.xclient.message_type = mState;
    request.xclient.format = 32;
    request.xclient.data.l[0] = 2; // _NET_WM_STATE_TOGGLE
    request.xclient.data.l[1] = static_cast<long>(mStateFullscreen);
    request.xclient.data.l[3] = 1; // asked by an application
    XSendEvent(mConnection.Get(), mConnection.Root(), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &request);
}

void CMainWindow::ReleaseHeldKeys()
{
    for (const std::uint32_t virtualKey : mHeldKeys.ReleaseAll())
    {
        if (mInputHandler != nullptr)
        {
            mInputHandler->OnKeyUp(virtualKey);
        }
    }
}

void CMainWindow::OnMouseMove(int aX, int aY)
{
    mCursorInWindow = aX >= 0 && aX < mXSize && aY >= 0 && aY < mYSize;
    if (!mCursorVisible)
    {
        SetCursorVisible(true);
    }
}

void CMainWindow::SetCursorVisible(bool aVisible)
{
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
    if (virtualKey == VirtualKeyF11 ||
        (virtualKey == VirtualKeyReturn && (aEvent.state & Mod1Mask) != 0))
    {
        ToggleFullscreen();
        return;
    }
    if (IsSystemKey(aEvent, virtualKey))
    {
        // Alt+F4 closes the window like the close box, as it does everywhere.
        if (virtualKey == VirtualKeyF4)
        {
            Close();
        }
        return;
    }
    if (virtualKey == VirtualKeyF12)
    {
        TakeScreenshot(aEvent.time);
        return;
    }
    if (virtualKey == VirtualKeyF9)
    {
        // The way back to a log window the player closed.
        mOwner.ShowLog();
        return;
    }
    if (mCursorInWindow)
    {
        SetCursorVisible(false);
    }
    if (mInputHandler != nullptr && virtualKey != 0)
    {
        mHeldKeys.Press(virtualKey);
        mInputHandler->OnKeyDown(virtualKey);
    }
}

void CMainWindow::OnKeyUp(const XKeyEvent& aEvent)
{
    const std::uint32_t virtualKey = VirtualKey(aEvent);
    // A key whose press reached the game is released whatever modifiers are down
    // by now; Alt's own release and Alt combinations stay the window system's.
    const bool wasHeld = mHeldKeys.Release(virtualKey);
    if ((wasHeld || !IsSystemKey(aEvent, virtualKey)) && mInputHandler != nullptr && virtualKey != 0)
    {
        mInputHandler->OnKeyUp(virtualKey);
    }
}

std::uint32_t CMainWindow::VirtualKey(const XKeyEvent& aEvent) const
{
    XKeyEvent event = aEvent;
    KeySym keysym = XLookupKeysym(&event, 0);
    if (IsKeypadKey(keysym))
    {
        // The numeric pad means digits or movement depending on Num Lock.
        unsigned int modifiers = 0;
        XkbLookupKeySym(mConnection.Get(), static_cast<KeyCode>(aEvent.keycode), aEvent.state, &modifiers,
                        &keysym);
    }
    return VirtualKeyFromKeysym(keysym);
}

bool CMainWindow::IsSystemKey(const XKeyEvent& aEvent, std::uint32_t aVirtualKey)
{
    return aVirtualKey == VirtualKeyAlt || aVirtualKey == VirtualKeyF10 ||
           (aEvent.state & Mod1Mask) != 0;
}

void CMainWindow::TakeScreenshot(Time aTime)
{
    if (!mFrameCapture)
    {
        return;
    }
    const SPicture picture = mFrameCapture->Picture();
    mOwner.SaveScreenshot(picture);
    std::map<Atom, std::vector<std::uint8_t>> contents;
    contents[mConnection.Intern("image/bmp")] = MakeBitmapFile(picture);
    contents[mConnection.Intern("image/png")] = MakePngFile(picture);
    if (!mClipboard->Offer(aTime, std::move(contents)))
    {
        mOwner.Log("Failed to put the picture on the clipboard");
    }
}

} // namespace Platform
