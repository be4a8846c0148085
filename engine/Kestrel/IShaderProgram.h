#pragma once

#include <cstdint>
#include <string>

namespace Kestrel
{

// A shader program; the shader module owns it.
class IShaderProgram
{
public:
    virtual ~IShaderProgram() = default;

    // The OpenGL program name.
    virtual std::uint32_t ID() const = 0;
    // Binds vertex attribute aName to location aIndex; effective only before Link.
    virtual void BindAttribute(int aIndex, const std::string& aName) = 0;
    // Links the program; a failure is logged with the driver's info log and throws
    // CKestrelException.
    virtual void Link() = 0;
};

} // namespace Kestrel
