#pragma once

#include "engine/Platform/Monitors.h"

#include <X11/Xlib.h>

namespace Platform
{

// The monitor of aScreen that a new window of the program belongs on, as the
// server's monitor list and pointer give it.
SScreenArea CurrentMonitor(Display* aDisplay, int aScreen);

} // namespace Platform
