#pragma once

#include <optional>

namespace Platform
{

// Turns the signals that ask a program to end into something a wait can wake up
// for: from its construction on, they are blocked for the process's threads (to
// the end of the process: one arriving during the shut-down waits, and goes with
// the process) and queued on a descriptor, so that a desktop logging out
// (SIGTERM), Ctrl+C in a terminal (SIGINT) or the terminal closing (SIGHUP) ends
// the run through the loop, in order, instead of killing it. A signal that came
// while no watch existed is still pending and shows on the next one.
// Made before any other thread starts (OpenGL drivers start some), which inherit
// the blocked signals.
class CSignalWatch
{
public:
    CSignalWatch();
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
