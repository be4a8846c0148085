#pragma once

#include <cstdint>

namespace Platform
{

// The main window's size outside full screen and maximised, and those two
// states: what the player leaves the window at and the next run opens it with.
struct SWindowState
{
    std::int32_t mXSize = 0;
    std::int32_t mYSize = 0;
    bool mFullscreen = false;
    bool mMaximised = false;
};

} // namespace Platform
