/*
 * Collects the RandR monitor rectangles and the pointer's root position, and hands both to
 * ChooseMonitor with the whole screen as the fallback area.
 */
#include "engine/Platform/X11/CurrentMonitor.h"

#include <X11/extensions/Xrandr.h>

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
        // Without the RandR extension the list is empty.
        return monitors;
    }
    int count = 0;
    // True asks for the active monitors only.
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
        // The root coordinates are filled in even then; resetting them leaves -1, -1 as the mark
        // of no position.
        pointerX = pointerY = -1;
    }
    // The fallback starts at 0, 0, spans the screen's full pixel size and counts as primary.
    return ChooseMonitor(ReadMonitors(aDisplay, root), pointerX, pointerY,
                         SScreenArea{0, 0, DisplayWidth(aDisplay, aScreen), DisplayHeight(aDisplay, aScreen), true});
}

} // namespace Platform
