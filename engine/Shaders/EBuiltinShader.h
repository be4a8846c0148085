#pragma once

#include <cstdint>
#include <string_view>

namespace Shaders
{

// The shaders compiled into the engine.
enum class EBuiltinShader : std::int32_t
{
    Simplest = 0,
};

// The member's name, as messages show it.
constexpr std::string_view ToString(EBuiltinShader aShader)
{
    switch (aShader)
    {
    case EBuiltinShader::Simplest:
        return "Simplest";
    }
    return "Unknown";
}

} // namespace Shaders
