#pragma once

#include "engine/Kestrel/CControllerOptions.h"
#include "engine/Kestrel/EKey.h"

namespace Kestrel
{

class IKestrel;

// The game's side of the engine. None of the operations returns a status: a
// controller reports failure by throwing, and the engine then discards it. The
// destructor is the controller's un-initialisation; it runs while the OpenGL
// context still exists.
class IController
{
public:
    virtual ~IController() = default;

    // Called once, before any window is visible.
    virtual CControllerOptions GetOptions() = 0;
    // Called once, after the main window, the OpenGL context and every module exist.
    virtual void Initialise(IKestrel& aKestrel) = 0;
    // Draws the whole back buffer; the engine presents it afterwards.
    virtual void OnFrame() = 0;
    // Every press of a known key, auto-repeats included.
    virtual void OnKeyDown(EKey aKey) = 0;
    virtual void OnKeyUp(EKey aKey) = 0;
};

} // namespace Kestrel
