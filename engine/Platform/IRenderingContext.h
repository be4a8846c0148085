#pragma once

namespace Platform
{

// An OpenGL context, current on the engine's thread for the main window from its
// creation to its destruction, which deletes it.
class IRenderingContext
{
public:
    virtual ~IRenderingContext() = default;
};

} // namespace Platform
