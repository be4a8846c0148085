#pragma once

#include "engine/Kestrel/IShader.h"

namespace Kestrel
{

// Tags a shader as the fragment stage, so programs cannot be built from two of a kind.
class IFragmentShader : public IShader
{
};

} // namespace Kestrel
