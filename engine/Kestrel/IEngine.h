#pragma once

#include "engine/Kestrel/IController.h"

#include <memory>
#include <string>

namespace Kestrel
{

class IEngine
{
public:
    virtual ~IEngine() = default;

    // The main loop: returns true when the main window has been closed, false
    // when the engine could not start (no OpenGL 3.1, no controller options),
    // which a program reports as a failure. A failure outside every controller
    // call (a failed platform call, CFatalError) leaves Run.
    virtual bool Run() = 0;
};

// aTitle is the caption of the main window and of error boxes and begins the
// console's caption. The engine owns the controller from now on.
std::unique_ptr<IEngine> CreateEngine(const std::string& aTitle, std::unique_ptr<IController> aController);

} // namespace Kestrel
