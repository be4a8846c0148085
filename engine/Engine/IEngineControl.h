#pragma once

#include "engine/Kestrel/ISettings.h"

namespace Engine
{

// What the core module forwards to the engine that owns it.
class IEngineControl
{
public:
    virtual ~IEngineControl() = default;

    // Switches to continuous frames every 20 ms, the first at once. Calling it a
    // second time is a fatal error.
    virtual void StartTimer() = 0;
    // Closes the main window; the run ends when the loop meets the quit message.
    virtual void Quit() = 0;
    // The player's settings, loaded at start-up and written when the run ends.
    virtual Kestrel::ISettings& Settings() = 0;
};

} // namespace Engine
