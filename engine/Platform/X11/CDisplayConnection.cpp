#include "engine/Platform/X11/CDisplayConnection.h"

#include "engine/Kestrel/CFatalError.h"

#include <X11/XKBlib.h>

#include <algorithm>
#include <utility>

namespace Platform
{

CDisplayConnection::CDisplayConnection() : mDisplay(XOpenDisplay(nullptr))
{
    Kestrel::Check(mDisplay != nullptr, "XOpenDisplay() failed");
    // Without this, X reports a held key as release/press pairs; the controller
    // contract is presses only, with one release at the end.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(mDisplay, True, &supported);
}

CDisplayConnection::~CDisplayConnection()
{
    XCloseDisplay(mDisplay);
}

int CDisplayConnection::Screen() const
{
    return DefaultScreen(mDisplay);
}

Window CDisplayConnection::Root() const
{
    return RootWindow(mDisplay, Screen());
}

int CDisplayConnection::FileDescriptor() const
{
    return ConnectionNumber(mDisplay);
}

Atom CDisplayConnection::Intern(const char* aName) const
{
    return XInternAtom(mDisplay, aName, False);
}

void CDisplayConnection::Register(Window aWindow, IEventHandler& aHandler)
{
    mHandlers[aWindow] = &aHandler;
}

void CDisplayConnection::Unregister(Window aWindow)
{
    mHandlers.erase(aWindow);
    Validate(aWindow);
}

void CDisplayConnection::Invalidate(Window aWindow)
{
    if (std::find(mInvalidWindows.begin(), mInvalidWindows.end(), aWindow) == mInvalidWindows.end())
    {
        mInvalidWindows.push_back(aWindow);
    }
}

void CDisplayConnection::Validate(Window aWindow)
{
    std::erase(mInvalidWindows, aWindow);
}

void CDisplayConnection::PostQuit()
{
    mQuitPosted = true;
}

bool CDisplayConnection::MessagesPending()
{
    // XPending also reads what the socket holds without blocking, so events that
    // arrived while the engine was busy count as waiting.
    return mQuitPosted || !mInvalidWindows.empty() || XPending(mDisplay) > 0;
}

bool CDisplayConnection::DispatchMessages()
{
    for (;;)
    {
        if (mQuitPosted)
        {
            return false;
        }
        if (XPending(mDisplay) > 0)
        {
            XEvent event;
            XNextEvent(mDisplay, &event);
            Dispatch(event);
        }
        else if (!mInvalidWindows.empty())
        {
            // Paints come last, like on a platform that synthesises them for an
            // empty queue: every request made so far is answered by one paint.
            // A request made while painting (a game that keeps a busy program
            // going from frame to frame) waits for the next wake, so that the
            // timers get their turn in between and the batch ends.
            const std::vector<Window> windows = std::exchange(mInvalidWindows, {});
            for (const Window window : windows)
            {
                if (const auto handler = mHandlers.find(window); handler != mHandlers.end())
                {
                    handler->second->OnPaint();
                }
            }
            XFlush(mDisplay);
            return !mQuitPosted;
        }
        else
        {
            XFlush(mDisplay);
            return true;
        }
    }
}

void CDisplayConnection::Dispatch(const XEvent& aEvent)
{
    if (const auto handler = mHandlers.find(aEvent.xany.window); handler != mHandlers.end())
    {
        handler->second->OnEvent(aEvent);
    }
}

} // namespace Platform
