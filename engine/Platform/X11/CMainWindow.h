#pragma once

#include "engine/Platform/CFrameCapture.h"
#include "engine/Platform/CHeldKeys.h"
#include "engine/Platform/CPictureFit.h"
#include "engine/Platform/IMainWindow.h"
#include "engine/Platform/IWindowOwner.h"
#include "engine/Platform/Monitors.h"
#include "engine/Platform/X11/CClipboard.h"
#include "engine/Platform/X11/CDisplayConnection.h"
#include "engine/Platform/X11/IEventHandler.h"
#include "engine/Platform/X11/SWindowIdentity.h"

#include <epoxy/glx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{

// The game's drawing surface: an X window of any size, opened at the display size
// the controller asked for (or the size the player left it at), that shows the
// controller's picture scaled and centred on black (CPictureFit). It turns X
// events into calls of its owner (paints into frames, keys into calls of its input
// handler, the close request or the window's destruction into the end of the
// run), switches full screen on F11 and Alt+Enter, shows the log window on F9,
// answers the window manager's pings, hides the pointer while the keyboard is in
// use and takes a screenshot when F12 is pressed.
class CMainWindow : public IMainWindow, public IEventHandler
{
public:
    // aTitle captions the window and its error boxes; a signal arriving on
    // aEndRequests ends an error box.
    CMainWindow(IWindowOwner& aOwner, std::string aTitle, CDisplayConnection& aConnection, int aEndRequests);
    ~CMainWindow() override;
    CMainWindow(const CMainWindow&) = delete;
    CMainWindow& operator=(const CMainWindow&) = delete;

    void SetInputHandler(Kestrel::IInputHandler* aInputHandler) override;
    std::unique_ptr<IRenderingContext> CreateRenderingContext(int aVersion) override;
    // Makes the window, shown and on top, at the size, full-screen and maximised
    // state of aState: centred on aMonitor, unless a window manager places it
    // where it prefers. The display size is a multiple of aPixelScale (see
    // CPictureFit).
    void Create(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize, std::int32_t aPixelScale,
                const SWindowState& aState, const SScreenArea& aMonitor, const SWindowIdentity& aIdentity);
    // The size of the picture the controller draws: the display size fitted to the
    // window as it is now.
    void GetSize(std::int32_t& aDisplayXSize, std::int32_t& aDisplayYSize) const override;
    SWindowState State() const override;
    void Close() override;
    void ShowError(const std::string& aMessage) override;
    void Redraw() override;

    void StartCapturingFrames() override;
    void StopCapturingFrames() override;
    void BeginFrame() override;
    void SwapBuffers() override;
    // The screenshot on the clipboard goes to the clipboard manager.
    void HandOverClipboard() override;

    void OnEvent(const XEvent& aEvent) override;
    void OnPaint() override;

private:
    void OnWindowDestroyed();
    void OnConfigure(int aXSize, int aYSize);
    void OnClientMessage(const XClientMessageEvent& aEvent);
    void OnStateChanged();
    void ToggleFullscreen();
    // Every held key is released, as its release will not come to this window.
    void ReleaseHeldKeys();
    void OnMouseMove(int aX, int aY);
    void SetCursorVisible(bool aVisible);
    void OnKeyDown(const XKeyEvent& aEvent);
    void OnKeyUp(const XKeyEvent& aEvent);
    void TakeScreenshot(Time aTime);
    // The Windows virtual-key code of a key event (0 when it has none).
    std::uint32_t VirtualKey(const XKeyEvent& aEvent) const;
    // Alt combinations and F10 are the window system's business, not the game's.
    static bool IsSystemKey(const XKeyEvent& aEvent, std::uint32_t aVirtualKey);

    IWindowOwner& mOwner;
    std::string mTitle;
    CDisplayConnection& mConnection;
    // Readable while a request to end the session waits.
    int mEndRequests;
    // Receives key messages; null until the engine installs the input module.
    Kestrel::IInputHandler* mInputHandler = nullptr;
    Window mWindow = None;
    // The frame-buffer configuration the window was made for; null when the
    // server offers none that OpenGL can use.
    GLXFBConfig mFrameBufferConfig = nullptr;
    Colormap mColormap = None;
    // The arrow, and the empty cursor shown while typing.
    Cursor mArrowCursor = None;
    Cursor mInvisibleCursor = None;
    // The program's icon, for the error boxes too.
    std::vector<long> mIdentityIcon;
    Atom mProtocols = None;
    Atom mDeleteWindow = None;
    Atom mPing = None;
    Atom mState = None;
    Atom mStateFullscreen = None;
    Atom mStateMaximisedVert = None;
    Atom mStateMaximisedHorz = None;
    std::unique_ptr<CClipboard> mClipboard;
    // The last presented frame, once the OpenGL context exists.
    std::unique_ptr<CFrameCapture> mFrameCapture;
    // Where the picture goes in the window; set by Create.
    std::optional<CPictureFit> mFit;
    // The window's client size now, and the picture's place in it.
    std::int32_t mXSize = 0;
    std::int32_t mYSize = 0;
    CPictureFit::SRectangle mPicture;
    // The window manager shows the window full screen, or maximised.
    bool mFullscreen = false;
    bool mMaximised = false;
    // The window manager's first answer to the mapping is still to come.
    bool mAwaitingFirstSize = false;
    // The window manager gave the window another size than it asked for at once,
    // as a tiling one does: its sizes are its own, not the player's choice.
    bool mSizeImposed = false;
    // The last two sizes outside full screen and maximised: a window manager may
    // report the new size before it reports the state, and then the one before
    // is the size to remember.
    SWindowState mWindowedSize;
    SWindowState mEarlierWindowedSize;
    CHeldKeys mHeldKeys;
    // What this window last told the server about the pointer's visibility.
    bool mCursorVisible = true;
    // The last pointer position seen lay inside the client area.
    bool mCursorInWindow = false;
    // Close has run; the window is off the screen.
    bool mClosed = false;
    // Another client destroyed the window: nothing may be drawn on it or done to it.
    bool mDestroyed = false;
};

} // namespace Platform
