#include "engine/Platform/Monitors.h"

#include <X11/extensions/Xrandr.h>

#include <algorithm>

namespace Platform
{

namespace
{

std::vector<SScreenArea> ReadMonitors(Display* aDisplay, Window aRoot)
{
    std::vector<SScreenArea> monitors;
    int eventBase = 0;
    int errorBase = 0;
    if (!XRRQueryExtension(aDisplay, &eventBase, &errorBase))
    {
        return monitors;
    }
    int count = 0;
    XRRMonitorInfo* infos = XRRGetMonitors(aDisplay, aRoot, True, &count);
    for (int index = 0; index < count; ++index)
    {
        const XRRMonitorInfo& info = infos[index];
        monitors.push_back(SScreenArea{info.x, info.y, info.width, info.height, info.primary != 0});
    }
    if (infos != nullptr)
    {
        XRRFreeMonitors(infos);
    }
    return monitors;
}

} // namespace

SScreenArea ChooseMonitor(const std::vector<SScreenArea>& aMonitors, int aPointerX, int aPointerY,
                          const SScreenArea& aScreen)
{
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
    return aMonitors.empty() ? aScreen : aMonitors.front();
}

void CentreIn(const SScreenArea& aArea, int aXSize, int aYSize, int& aX, int& aY)
{
    aX = aArea.mX + (aArea.mXSize - aXSize) / 2;
    aY = aArea.mY + (aArea.mYSize - aYSize) / 2;
}

SScreenArea CurrentMonitor(Display* aDisplay, int aScreen)
{
    const Window root = RootWindow(aDisplay, aScreen);
    Window rootReturn = None;
    Window child = None;
    int pointerX = -1;
    int pointerY = -1;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    // A pointer on another screen gives no position here: the primary monitor then.
    if (!XQueryPointer(aDisplay, root, &rootReturn, &child, &pointerX, &pointerY, &windowX, &windowY, &mask))
    {
        pointerX = pointerY = -1;
    }
    return ChooseMonitor(ReadMonitors(aDisplay, root), pointerX, pointerY,
                         SScreenArea{0, 0, DisplayWidth(aDisplay, aScreen), DisplayHeight(aDisplay, aScreen), true});
}

} // namespace Platform
