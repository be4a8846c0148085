#pragma once

#include "engine/Kestrel/ISettings.h"
#include "engine/Platform/SWindowState.h"

namespace Engine
{

// The main window's size, full-screen and maximised state as the player left
// them, remembered in the settings ("window.width", "window.height",
// "window.fullscreen", "window.maximised"). The size is the window's own size
// outside full screen and maximised, where it goes back to from those. What the file holds is the player's and may be anything,
// so a size that is not a number, or outside the limits, gives the default.
class CWindowSettings
{
public:
    using SState = Platform::SWindowState;

    // aDefault when nothing usable is stored; sizes within [aMinimum, aMaximum].
    static SState Read(const Kestrel::ISettings& aSettings, const SState& aDefault, const SState& aMinimum,
                       const SState& aMaximum);
    static void Store(Kestrel::ISettings& aSettings, const SState& aState);
};

} // namespace Engine
