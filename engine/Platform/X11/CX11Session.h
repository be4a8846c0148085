#pragma once

#include "engine/Platform/ISession.h"
#include "engine/Platform/X11/CDisplayConnection.h"
#include "engine/Platform/X11/CSignalWatch.h"
#include "engine/Platform/X11/CWaitSet.h"
#include "engine/Platform/X11/SWindowIdentity.h"

#include <string>

namespace Platform
{

// The session on an X server: one display connection, a poll() over the timers'
// descriptors and the connection, and SIGTERM, SIGINT and SIGHUP as the requests
// to end it.
class CX11Session : public ISession
{
public:
    CX11Session(std::string aTitle, const std::string& aIconPath);
    CX11Session(const CX11Session&) = delete;
    CX11Session& operator=(const CX11Session&) = delete;

    std::unique_ptr<IWaitableTimer> AddTimer() override;
    int TimerCount() const override;
    int Wait() override;
    std::optional<std::string> TakeEndRequest() override;
    void PostQuit() override;
    bool DispatchMessages() override;
    std::unique_ptr<IConsoleWindow> CreateConsoleWindow() override;
    SScreenArea CurrentMonitor() override;
    std::unique_ptr<IMainWindow> CreateMainWindow(IWindowOwner& aOwner, std::int32_t aDisplayXSize,
                                                  std::int32_t aDisplayYSize, std::int32_t aPixelScale,
                                                  const SWindowState& aState, const SScreenArea& aMonitor) override;

private:
    std::string mTitle;
    // Made first, before anything starts a thread of its own, which must not
    // take the signals.
    CSignalWatch mSignals;
    CDisplayConnection mConnection;
    CWaitSet mWaitSet;
    // The class and icon of the engine's windows.
    SWindowIdentity mIdentity;
};

} // namespace Platform
