#pragma once

#include "engine/Platform/SPicture.h"

#include <string>

namespace Platform
{

// What the main window asks of the engine that owns it.
class IWindowOwner
{
public:
    virtual ~IWindowOwner() = default;

    virtual void Log(const std::string& aMessage) = 0;
    // The window asks to be painted: a frame when frames are drawn on demand;
    // returns whether one was drawn (else the window keeps what it shows).
    virtual bool OnPaint() = 0;
    // The window is gone from the screen: the run ends, frames stop.
    virtual void OnQuit() = 0;
    // The player asked for the log window.
    virtual void ShowLog() = 0;
    // The player asked for a screenshot of aPicture, the frame last shown.
    virtual void SaveScreenshot(const SPicture& aPicture) = 0;
};

} // namespace Platform
