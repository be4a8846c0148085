#pragma once

#include "engine/Kestrel/IDisplay.h"
#include "engine/Kestrel/IInputHandler.h"
#include "engine/Platform/IRenderingContext.h"
#include "engine/Platform/SWindowState.h"

#include <memory>
#include <string>

namespace Platform
{

// The game's drawing surface: a window of any size that shows the controller's
// picture scaled by whole factors and centred on black, switches full screen on
// F11 and Alt+Enter, shows the log on F9, takes a screenshot on F12 (a file and
// the clipboard), hides the pointer while the keyboard is in use, and gives the
// other keys to its input handler as Windows virtual-key numbers.
class IMainWindow : public Kestrel::IDisplay
{
public:
    // Receives key messages; null for none.
    virtual void SetInputHandler(Kestrel::IInputHandler* aInputHandler) = 0;
    // An OpenGL context of at least aVersion (major x 10 + minor), forward
    // compatible, current for this window; null when none can be made.
    virtual std::unique_ptr<IRenderingContext> CreateRenderingContext(int aVersion) = 0;
    // The state to remember for the next run: full screen and maximised, and the
    // last size the window had outside them that the player chose.
    virtual SWindowState State() const = 0;
    // Takes the window off the screen; the end of the run follows.
    virtual void Close() = 0;
    // A modal error box above the window, captioned with the engine's title. A
    // request to end the session also ends it.
    virtual void ShowError(const std::string& aMessage) = 0;

    // Begins keeping a copy of each presented frame (for F12); needs the OpenGL
    // context current. StopCapturingFrames releases it while the context exists.
    virtual void StartCapturingFrames() = 0;
    virtual void StopCapturingFrames() = 0;
    // Prepares the window for a frame: black around the picture, and OpenGL's
    // viewport on the picture, so the controller draws in picture pixels.
    virtual void BeginFrame() = 0;
    // Captures the picture from the back buffer and presents it.
    virtual void SwapBuffers() = 0;
    // At exit: a screenshot on the clipboard outlives the program where the
    // system can keep it.
    virtual void HandOverClipboard() = 0;
};

} // namespace Platform
