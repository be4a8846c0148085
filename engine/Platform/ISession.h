#pragma once

#include "engine/Platform/IConsoleWindow.h"
#include "engine/Platform/IMainWindow.h"
#include "engine/Platform/IWaitableTimer.h"
#include "engine/Platform/IWindowOwner.h"
#include "engine/Platform/Monitors.h"
#include "engine/Platform/SWindowState.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform
{

// The engine's hold on the window system for one run: its message queue, the
// one blocking wait over the timers and the messages, and the requests to end
// the session that come from outside (a log-out, Ctrl+C). Everything runs on the
// thread that made it.
class ISession
{
public:
    virtual ~ISession() = default;

    // A new timer at the next position of the wait (the first is position 0).
    // The timer must not outlive the session.
    virtual std::unique_ptr<IWaitableTimer> AddTimer() = 0;
    virtual int TimerCount() const = 0;
    // Blocks until a timer is due or a message waits; returns the lowest
    // position among the due timers, else TimerCount() for messages. There is
    // no time-out and no busy waiting.
    virtual int Wait() = 0;
    // What asked the session to end since the last call (for the log, e.g.
    // "Signal SIGTERM"); none when nothing did.
    virtual std::optional<std::string> TakeEndRequest() = 0;
    // Queues the quit message behind what is already waiting.
    virtual void PostQuit() = 0;
    // Handles waiting messages until none is left; false at once when it meets
    // the quit message.
    virtual bool DispatchMessages() = 0;

    // The log window, hidden until shown.
    virtual std::unique_ptr<IConsoleWindow> CreateConsoleWindow() = 0;
    // The monitor a new window belongs on.
    virtual SScreenArea CurrentMonitor() = 0;
    // The main window, shown and on top, centred on aMonitor at the size and
    // states of aState, for a picture of the display size (a multiple of
    // aPixelScale).
    virtual std::unique_ptr<IMainWindow> CreateMainWindow(IWindowOwner& aOwner, std::int32_t aDisplayXSize,
                                                          std::int32_t aDisplayYSize, std::int32_t aPixelScale,
                                                          const SWindowState& aState,
                                                          const SScreenArea& aMonitor) = 0;
};

// The data file with the program's icon, the same picture at every size.
inline constexpr const char* WindowIconFileName = "Icon.png";

// The session of this platform for a program captioned aTitle whose windows show
// the picture file aIconPath as their icon; CFatalError when there is no window
// system to talk to.
std::unique_ptr<ISession> CreateSession(const std::string& aTitle, const std::string& aIconPath);

} // namespace Platform
