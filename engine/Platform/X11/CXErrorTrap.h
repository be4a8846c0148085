#pragma once

#include <X11/Xlib.h>

namespace Platform
{

// Catches the X protocol errors of the requests made while it lives, so that a
// refused request (a context the server cannot make, a clipboard requestor that
// has gone) is an answer instead of the end of the process, which is what Xlib
// does by default. Outside a trap, errors are reported on stderr and ignored.
class CXErrorTrap
{
public:
    // Installs the engine's error handler once per process.
    static void InstallHandler();

    explicit CXErrorTrap(Display* aDisplay);
    ~CXErrorTrap();
    CXErrorTrap(const CXErrorTrap&) = delete;
    CXErrorTrap& operator=(const CXErrorTrap&) = delete;

    // Waits for the server to process the requests so far; true when one failed.
    bool Failed();

private:
    Display* mDisplay;
    // The trap that was active when this one began (traps nest).
    CXErrorTrap* mOuter;
    // An error arrived while this trap was active.
    bool mFailed = false;
};

} // namespace Platform
