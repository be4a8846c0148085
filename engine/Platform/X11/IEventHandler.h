#pragma once

#include <X11/Xlib.h>

namespace Platform
{

// The handler of one X window's events: what a window procedure is on Windows.
class IEventHandler
{
public:
    virtual ~IEventHandler() = default;

    // One event addressed to the handler's window.
    virtual void OnEvent(const XEvent& aEvent) = 0;
    // The window was invalidated (CDisplayConnection::Invalidate) and no other
    // message is waiting: draw it now.
    virtual void OnPaint() = 0;
};

} // namespace Platform
