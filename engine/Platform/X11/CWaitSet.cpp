/*
 * Polls the timers and message sources together: each call lays out the pollfd array with the
 * timers first, in position order, then the message sources, so a pollfd's index is also its
 * timer's position, and descriptors added since the last call are included.
 */
#include "engine/Platform/X11/CWaitSet.h"

#include "engine/Kestrel/CFatalError.h"

#include <poll.h>

#include <algorithm>

#include <cerrno>

namespace Platform
{

CWaitSet::CWaitSet(int aMessageFd, std::function<bool()> aMessagesPending)
    : mMessageFds{aMessageFd}, mMessagesPending(std::move(aMessagesPending))
{
}

int CWaitSet::Add(int aTimerFd)
{
    mTimerFds.push_back(aTimerFd);
    // Positions start at 0: the first timer added gets 0.
    return Count() - 1;
}

void CWaitSet::AddMessageSource(int aFd)
{
    mMessageFds.push_back(aFd);
}

int CWaitSet::Wait()
{
    std::vector<pollfd> fds;
    fds.reserve(mTimerFds.size() + mMessageFds.size());
    for (const int fd : mTimerFds)
    {
        fds.push_back(pollfd{fd, POLLIN, 0});
    }
    for (const int fd : mMessageFds)
    {
        fds.push_back(pollfd{fd, POLLIN, 0});
    }

    for (;;)
    {
        // Messages already waiting must not be slept on, but the timers still go
        // first: look at them without blocking.
        const bool messagesWaiting = mMessagesPending();
        const int result = poll(fds.data(), fds.size(), messagesWaiting ? 0 : -1);
        // A signal interrupting poll() is not a failure: poll again.
        if (result < 0 && errno == EINTR)
        {
            continue;
        }
        Kestrel::Check(result >= 0, "poll() failed");
        // Scanning upwards returns the lowest ready position: with timers 0 and 2 both due, 0 wins
        // and 2 stays readable for the next call.
        for (int position = 0; position < Count(); ++position)
        {
            Kestrel::Check((fds[position].revents & (POLLERR | POLLNVAL)) == 0, "a timer descriptor failed");
            if (fds[position].revents & POLLIN)
            {
                return position;
            }
        }
        // No timer is ready here; messages count when the library's buffer held some or any
        // message source reported anything, otherwise the loop polls again.
        if (messagesWaiting || std::any_of(fds.begin() + Count(), fds.end(),
                                           [](const pollfd& aFd) { return aFd.revents != 0; }))
        {
            return Count();
        }
    }
}

} // namespace Platform
