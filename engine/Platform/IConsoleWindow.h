#pragma once

#include "engine/Kestrel/ILogger.h"

namespace Platform
{

// The engine's log window: every logged line with its time stamp, scrolled with
// its own scroll bar. Its close box hides it until it is brought to the front.
class IConsoleWindow : public Kestrel::ILogger
{
public:
    // Shows the window below the other windows, without giving it the focus.
    virtual void Show() = 0;
    // Raises the window to the top and asks for the focus. A window the user
    // closed comes back; one never shown stays hidden.
    virtual void BringToFront() = 0;
};

} // namespace Platform
