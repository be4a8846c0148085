#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace Platform
{

// What tells a window manager and a desktop which program a window belongs to.
struct SWindowIdentity
{
    // WM_CLASS: the instance name ("brindlemoor") and the class ("Brindlemoor"),
    // which a menu entry's StartupWMClass matches.
    std::string mName;
    std::string mClass;
    // _NET_WM_ICON: for each size, width, height and the ARGB pixels, rows from the
    // top; empty for no icon.
    std::vector<long> mIcon;
};

// Sets WM_CLASS, WM_CLIENT_MACHINE, _NET_WM_PID and, when there is one, the icon,
// so that a window manager can group the program's windows, show its icon and
// offer to end it when it stops answering.
void SetWindowIdentity(Display* aDisplay, Window aWindow, const SWindowIdentity& aIdentity);

// The _NET_WM_ICON data of the picture file aPath at its own size and at the
// halves of it down to 16 pixels; empty when the file cannot be read.
std::vector<long> LoadWindowIcon(const std::string& aPath);

} // namespace Platform
