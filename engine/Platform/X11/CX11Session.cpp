/*
 * Puts the X11 session together: the signal watch, the display connection, a wait set over the
 * connection and the signals, and the window identity built from the title and icon. Timers come
 * from AddTimer and take the next position in the wait set, and Wait returns a timer's position or
 * the message slot. A ready signal descriptor makes Wait report messages, and the signal itself is
 * read by TakeEndRequest. Windows are made on the shared connection and carry the shared identity.
 */
#include "engine/Platform/X11/CX11Session.h"

#include "engine/Platform/X11/CConsoleWindow.h"
#include "engine/Platform/X11/CMainWindow.h"
#include "engine/Platform/X11/CTimerFd.h"
#include "engine/Platform/X11/CXErrorTrap.h"
#include "engine/Platform/X11/CurrentMonitor.h"

#include <cctype>
#include <cstring>

namespace Platform
{

namespace
{

// The instance half of WM_CLASS: the title in lower case without blanks, the
// usual form of a program's name ("Brindlemoor" gives "brindlemoor").
std::string WindowInstanceName(const std::string& aTitle)
{
    std::string name;
    for (const char character : aTitle)
    {
        if (character != ' ')
        {
            // Cast to unsigned char first: std::tolower on a negative char is undefined. Only
            // spaces are dropped, so "Old Mill" gives "oldmill".
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        }
    }
    return name;
}

} // namespace

std::unique_ptr<ISession> CreateSession(const std::string& aTitle, const std::string& aIconPath)
{
    return std::make_unique<CX11Session>(aTitle, aIconPath);
}

CX11Session::CX11Session(std::string aTitle, const std::string& aIconPath)
    : mTitle(std::move(aTitle)), mWaitSet(mConnection.FileDescriptor(), [this] { return mConnection.MessagesPending(); })
{
    // Installed before any window exists, so X errors no longer end the process.
    CXErrorTrap::InstallHandler();
    // A readable signal descriptor wakes Wait() as messages waiting.
    mWaitSet.AddMessageSource(mSignals.FileDescriptor());
    mIdentity.mName = WindowInstanceName(mTitle);
    mIdentity.mClass = mTitle;
    mIdentity.mIcon = LoadWindowIcon(aIconPath);
}

std::unique_ptr<IWaitableTimer> CX11Session::AddTimer()
{
    auto timer = std::make_unique<CTimerFd>();
    // The new timer's position is TimerCount() - 1, so timers added earlier win ties.
    mWaitSet.Add(timer->FileDescriptor());
    return timer;
}

int CX11Session::TimerCount() const
{
    return mWaitSet.Count();
}

int CX11Session::Wait()
{
    return mWaitSet.Wait();
}

std::optional<std::string> CX11Session::TakeEndRequest()
{
    if (const std::optional<int> signal = mSignals.Take())
    {
        // sigabbrev_np gives the name without its prefix, so SIGTERM gives "Signal SIGTERM".
        return std::string("Signal SIG") + sigabbrev_np(*signal);
    }
    return std::nullopt;
}

void CX11Session::PostQuit()
{
    mConnection.PostQuit();
}

bool CX11Session::DispatchMessages()
{
    return mConnection.DispatchMessages();
}

std::unique_ptr<IConsoleWindow> CX11Session::CreateConsoleWindow()
{
    return std::make_unique<CConsoleWindow>(mConnection, mTitle, mIdentity);
}

SScreenArea CX11Session::CurrentMonitor()
{
    return Platform::CurrentMonitor(mConnection.Get(), mConnection.Screen());
}

std::unique_ptr<IMainWindow> CX11Session::CreateMainWindow(IWindowOwner& aOwner, std::int32_t aDisplayXSize,
                                                           std::int32_t aDisplayYSize, std::int32_t aPixelScale,
                                                           const SWindowState& aState, const SScreenArea& aMonitor)
{
    auto window = std::make_unique<CMainWindow>(aOwner, mTitle, mConnection, mSignals.FileDescriptor());
    window->Create(aDisplayXSize, aDisplayYSize, aPixelScale, aState, aMonitor, mIdentity);
    return window;
}

} // namespace Platform
