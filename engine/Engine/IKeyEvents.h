#pragma once

#include "engine/Kestrel/EKey.h"

namespace Engine
{

// Where the input module delivers the keys it knows (the engine, which passes
// them to the controller inside its guard).
class IKeyEvents
{
public:
    virtual ~IKeyEvents() = default;

    // False when the controller failed on this key.
    virtual bool OnKeyDown(Kestrel::EKey aKey) = 0;
    virtual bool OnKeyUp(Kestrel::EKey aKey) = 0;
};

} // namespace Engine
