#pragma once

#include "engine/Kestrel/IShader.h"

namespace Kestrel
{

// Tags a shader as the vertex stage, so programs cannot be built from two of a kind.
class IVertexShader : public IShader
{
};

} // namespace Kestrel
