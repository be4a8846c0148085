#pragma once

#include "engine/Kestrel/IDisplay.h"
#include "engine/Kestrel/IInputHandler.h"
#include "engine/Platform/CClipboard.h"
#include "engine/Platform/CDisplayConnection.h"
#include "engine/Platform/CFrameCapture.h"
#include "engine/Platform/IEventHandler.h"

#include <epoxy/glx.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{

class CEngine;

// The game's drawing surface: a fixed-size X window whose client area is exactly
// the display size the controller asked for. It turns X events into engine calls
// (paints into frames, keys into calls of its input handler, the close request
// into the end of the run), hides the pointer while the keyboard is in use and
// puts the picture on the clipboard when F12 is pressed.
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
    // Makes the window, shown, centred on the screen and on top. Both sizes > 0.
    void Create(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize);
    void GetSize(std::int32_t& aDisplayXSize, std::int32_t& aDisplayYSize) const override;
    // Takes the window off the screen; the end of the run follows.
    void Close();
    // A modal error box above the window, captioned with the engine's title.
    void ShowError(const std::string& aMessage);
    void Redraw() override;

    // Begins keeping a copy of each presented frame (for F12); needs the OpenGL
    // context current. StopCapturingFrames releases it while the context exists.
    void StartCapturingFrames();
    void StopCapturingFrames();
    // Captures the back buffer and presents it.
    void SwapBuffers();

    void OnEvent(const XEvent& aEvent) override;
    void OnPaint() override;

private:
    void OnWindowDestroyed();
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
    Atom mDeleteWindow = None;
    std::unique_ptr<Platform::CClipboard> mClipboard;
    // The last presented frame, once the OpenGL context exists.
    std::unique_ptr<Platform::CFrameCapture> mFrameCapture;
    // Client size requested at Create.
    std::int32_t mXSize = 0;
    std::int32_t mYSize = 0;
    // What this window last told the server about the pointer's visibility.
    bool mCursorVisible = true;
    // The last pointer position seen lay inside the client area.
    bool mCursorInWindow = false;
    // Close has run; the window is off the screen.
    bool mClosed = false;
};

} // namespace Engine
