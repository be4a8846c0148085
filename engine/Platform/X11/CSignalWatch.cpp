/*
 * Builds the set of ending signals, blocks it on the constructing thread and opens a non-blocking
 * signalfd for it; Take drains one queued signal per call.
 */
#include "engine/Platform/X11/CSignalWatch.h"

#include "engine/Kestrel/CFatalError.h"

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace Platform
{

namespace
{

sigset_t EndingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        sigaddset(&set, signal);
    }
    return set;
}

} // namespace

CSignalWatch::CSignalWatch()
{
    const sigset_t set = EndingSignals();
    // Blocking comes first: a signal left unblocked takes its default action, ending the process,
    // instead of queuing on the descriptor.
    Kestrel::Check(pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0, "pthread_sigmask() failed");
    mFd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    Kestrel::Check(mFd >= 0, "signalfd() failed");
}

CSignalWatch::~CSignalWatch()
{
    close(mFd);
}

std::optional<int> CSignalWatch::Take()
{
    signalfd_siginfo info{};
    // With nothing queued the non-blocking read fails with EAGAIN and gives none, as a short read
    // does.
    if (read(mFd, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
    {
        return std::nullopt;
    }
    return static_cast<int>(info.ssi_signo);
}

} // namespace Platform
