#pragma once

#include "engine/Kestrel/IFragmentShader.h"
#include "engine/Kestrel/IShaderProgram.h"
#include "engine/Kestrel/IVertexShader.h"
#include "engine/Shaders/EBuiltinShader.h"

#include <cstdint>
#include <string>

namespace Kestrel
{

// Compiles GLSL shaders (built into the engine or read from data files), links
// them into programs and makes programs current with the uniforms "ScreenXSize"
// and "ScreenYSize" set to the display size. Loaded shaders are cached by key;
// the module owns every shader and program it hands out.
class IShaderModule
{
public:
    virtual ~IShaderModule() = default;

    virtual IVertexShader& LoadBuiltinVertexShader(Shaders::EBuiltinShader aShader) = 0;
    virtual IFragmentShader& LoadBuiltinFragmentShader(Shaders::EBuiltinShader aShader) = 0;
    // Compiles the data file aFileName; a compile failure or a missing file is
    // logged and throws CKestrelException.
    virtual IVertexShader& LoadCustomVertexShader(const std::string& aFileName) = 0;
    virtual IFragmentShader& LoadCustomFragmentShader(const std::string& aFileName) = 0;
    // A linked program of the built-in shaders; returns its OpenGL name.
    virtual std::uint32_t CreateBuiltinProgram(Shaders::EBuiltinShader aProgram) = 0;
    // A program of the two shaders, not yet linked: bind attributes, then Link.
    virtual IShaderProgram& CreateCustomProgram(IVertexShader& aVertexShader,
                                                IFragmentShader& aFragmentShader) = 0;
    virtual void UseBuiltinProgram(Shaders::EBuiltinShader aProgram) = 0;
    virtual void UseCustomProgram(IShaderProgram& aProgram) = 0;
};

} // namespace Kestrel
