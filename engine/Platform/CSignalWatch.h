#pragma once

#include <initializer_list>
#include <optional>

namespace Platform
{

// Turns signals into something the engine's wait can wake up for: from its
// construction on, the signals are blocked for the process's threads (to the
// end of the process: one arriving during the shut-down waits, and goes with the
// process) and queued on a descriptor, so that a desktop logging out (SIGTERM) or Ctrl+C in a terminal
// (SIGINT) ends the run through the loop, in order, instead of killing it.
// Made before any other thread starts (OpenGL drivers start some), which inherit
// the blocked signals.
class CSignalWatch
{
public:
    explicit CSignalWatch(std::initializer_list<int> aSignals);
    ~CSignalWatch();
    CSignalWatch(const CSignalWatch&) = delete;
    CSignalWatch& operator=(const CSignalWatch&) = delete;

    // Readable while a signal is waiting.
    int FileDescriptor() const { return mFd; }
    // The number of a signal that arrived, without waiting; none when none did.
    std::optional<int> Take();

private:
    int mFd = -1;
};

} // namespace Platform
