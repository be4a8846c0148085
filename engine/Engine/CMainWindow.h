#pragma once

#include "engine/Engine/CHeldKeys.h"
#include "engine/Engine/CPictureFit.h"
#include "engine/Engine/CWindowSettings.h"
#include "engine/Kestrel/IDisplay.h"
#include "engine/Kestrel/IInputHandler.h"
#include "engine/Platform/CClipboard.h"
#include "engine/Platform/CDisplayConnection.h"
#include "engine/Platform/CFrameCapture.h"
#include "engine/Platform/IEventHandler.h"
#include "engine/Platform/Monitors.h"
#include "engine/Platform/SWindowIdentity.h"

#include <epoxy/glx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{

class CEngine;

// The game's drawing surface: an X window of any size, opened at the display size
// the controller asked for (or the size the player left it at), that shows the
// controller's picture scaled and centred on black (CPictureFit). It turns X
// events into engine calls (paints into frames, keys into calls of its input
// handler, the close request or the window's destruction into the end of the
// run), switches full screen on F11 and Alt+Enter, shows the log window on F9,
// answers the window manager's pings, hides the pointer while the keyboard is in
// use and takes a screenshot when F12 is pressed.
class CMainWindow : public Kestrel::IDisplay, public Platform::IEventHandler
{
public:
    CMainWindow(CEngine& aEngine, Platform::CDisplayConnection& aConnection);
    ~CMainWindow() override;
    CMainWindow(const CMainWindow&) = delete;
    CMainWindow& operator=(const CMainWindow&) = delete;

    void SetInputHandler(Kestrel::IInputHandler* aInputHandler);
    Window GetWindowHandle() const { return mWindow; }
    // The frame-buffer configuration the window was made for; null when the
    // server offers none that OpenGL can use.
    GLXFBConfig FrameBufferConfig() const { return mFrameBufferConfig; }
    // Makes the window, shown and on top, at the size, full-screen and maximised
    // state of aState: centred on aMonitor, unless a window manager places it
    // where it prefers. The display size is a multiple of aPixelScale (see
    // CPictureFit).
    void Create(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize, std::int32_t aPixelScale,
                const CWindowSettings::SState& aState, const Platform::SScreenArea& aMonitor,
                const Platform::SWindowIdentity& aIdentity);
    // The size of the picture the controller draws: the display size fitted to the
    // window as it is now.
    void GetSize(std::int32_t& aDisplayXSize, std::int32_t& aDisplayYSize) const override;
    // The state to remember for the next run: full screen and maximised, and the
    // last size the window had outside them that the player chose.
    CWindowSettings::SState State() const;
    // Takes the window off the screen; the end of the run follows.
    void Close();
    // A modal error box above the window, captioned with the engine's title; it
    // also ends when aCancel becomes readable.
    void ShowError(const std::string& aMessage, int aCancel);
    void Redraw() override;

    // Begins keeping a copy of each presented frame (for F12); needs the OpenGL
    // context current. StopCapturingFrames releases it while the context exists.
    void StartCapturingFrames();
    void StopCapturingFrames();
    // Prepares the window for a frame: black around the picture, and OpenGL's
    // viewport on the picture, so the controller draws in picture pixels.
    void BeginFrame();
    // Captures the picture from the back buffer and presents it.
    void SwapBuffers();
    // At exit: the screenshot on the clipboard goes to the clipboard manager.
    void HandOverClipboard();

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

    CEngine& mEngine;
    Platform::CDisplayConnection& mConnection;
    // Receives key messages; null until the engine installs the input module.
    Kestrel::IInputHandler* mInputHandler = nullptr;
    Window mWindow = None;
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
    std::unique_ptr<Platform::CClipboard> mClipboard;
    // The last presented frame, once the OpenGL context exists.
    std::unique_ptr<Platform::CFrameCapture> mFrameCapture;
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
    CWindowSettings::SState mWindowedSize;
    CWindowSettings::SState mEarlierWindowedSize;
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

} // namespace Engine
