/*
 * Picks the monitor a new window belongs on, and centres a window in a screen area.
 */
#include "engine/Platform/Monitors.h"

#include <algorithm>

namespace Platform
{

SScreenArea ChooseMonitor(const std::vector<SScreenArea>& aMonitors, int aPointerX, int aPointerY,
                          const SScreenArea& aScreen)
{
    // Where monitors overlap, the first in the list that holds the pointer wins.
    const auto underPointer = std::find_if(aMonitors.begin(), aMonitors.end(), [&](const SScreenArea& aMonitor)
                                           { return aMonitor.Contains(aPointerX, aPointerY); });
    if (underPointer != aMonitors.end())
    {
        return *underPointer;
    }
    const auto primary = std::find_if(aMonitors.begin(), aMonitors.end(),
                                      [](const SScreenArea& aMonitor) { return aMonitor.mPrimary; });
    if (primary != aMonitors.end())
    {
        return *primary;
    }
    // When no monitor holds the pointer and none is primary, the first listed is used, or the
    // whole screen when the list is empty.
    return aMonitors.empty() ? aScreen : aMonitors.front();
}

void CentreIn(const SScreenArea& aArea, int aXSize, int aYSize, int& aX, int& aY)
{
    aX = aArea.mX + (aArea.mXSize - aXSize) / 2;
    aY = aArea.mY + (aArea.mYSize - aYSize) / 2;
}

} // namespace Platform
