#pragma once

#include <functional>
#include <vector>

namespace Platform
{

// The engine's one blocking wait: over an ordered list of timer descriptors and a
// message source. When several timers are ready the lowest position wins; the
// messages count only when no timer is ready. There is no time-out: the thread
// sleeps until a timer is due or a message arrives.
class CWaitSet
{
public:
    // aMessagesPending tells whether messages are already waiting without reading
    // the message descriptor (events a client library holds in its buffer);
    // aMessageFd becomes readable when new ones arrive.
    CWaitSet(int aMessageFd, std::function<bool()> aMessagesPending);

    // Appends a timer descriptor; returns its position.
    int Add(int aTimerFd);
    // Another descriptor whose readiness counts as messages waiting (signals).
    void AddMessageSource(int aFd);
    int Count() const { return static_cast<int>(mTimerFds.size()); }
    // Blocks; returns the position of the ready timer that wins, or Count() for
    // messages.
    int Wait();

private:
    // The timer descriptors in priority order.
    std::vector<int> mTimerFds;
    // The message connection's descriptor and the other message sources.
    std::vector<int> mMessageFds;
    std::function<bool()> mMessagesPending;
};

} // namespace Platform
