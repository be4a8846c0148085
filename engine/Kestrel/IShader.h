#pragma once

#include <cstdint>

namespace Kestrel
{

// A compiled shader; the shader module owns it.
class IShader
{
public:
    virtual ~IShader() = default;

    // The OpenGL shader name.
    virtual std::uint32_t ID() const = 0;
};

} // namespace Kestrel
