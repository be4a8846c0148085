#pragma once

#include "engine/Platform/X11/IEventHandler.h"

#include <X11/Xlib.h>

#include <map>
#include <string>
#include <vector>

namespace Platform
{

// The engine's one connection to the X server and its message queue: the events
// of every engine window, the windows waiting to be painted and the internal quit
// message. Everything runs on the engine's thread.
class CDisplayConnection
{
public:
    // Opens the display named by $DISPLAY; CFatalError when there is none. Held
    // keys repeat as presses without releases, as the input module expects.
    CDisplayConnection();
    ~CDisplayConnection();
    CDisplayConnection(const CDisplayConnection&) = delete;
    CDisplayConnection& operator=(const CDisplayConnection&) = delete;

    Display* Get() const { return mDisplay; }
    int Screen() const;
    Window Root() const;
    // The connection's file descriptor, for the engine's wait.
    int FileDescriptor() const;
    Atom Intern(const char* aName) const;

    // Events of aWindow go to aHandler until Unregister.
    void Register(Window aWindow, IEventHandler& aHandler);
    void Unregister(Window aWindow);

    // Marks aWindow as needing a paint. Repeated requests coalesce into one
    // OnPaint, delivered once no other message is waiting.
    void Invalidate(Window aWindow);
    // Forgets a pending paint of aWindow (it was drawn by other means).
    void Validate(Window aWindow);
    // Queues the quit message behind what is already waiting.
    void PostQuit();

    // True when a message is waiting: an X event Xlib already holds or can read
    // without blocking, a posted message, or a window waiting for its paint.
    bool MessagesPending();
    // Handles waiting messages one at a time until none is left. Returns false at
    // once when it meets the quit message; messages behind it stay unhandled.
    bool DispatchMessages();

private:
    void Dispatch(const XEvent& aEvent);

    // The connection, owned.
    Display* mDisplay = nullptr;
    // Event handlers by window.
    std::map<Window, IEventHandler*> mHandlers;
    // Windows invalidated since their last paint, oldest first.
    std::vector<Window> mInvalidWindows;
    // The quit message has been posted.
    bool mQuitPosted = false;
};

} // namespace Platform
