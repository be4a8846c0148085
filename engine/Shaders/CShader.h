#pragma once

#include "engine/Kestrel/IFragmentShader.h"
#include "engine/Kestrel/IVertexShader.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace Shaders
{

// A compiled shader of the stage that TStage tags; it deletes its OpenGL shader
// when destroyed, so the shader module must destroy it while the context exists.
template <class TStage> class CShader final : public TStage
{
public:
    explicit CShader(GLuint aID) : mID(aID) {}
    ~CShader() override { glDeleteShader(mID); }
    CShader(const CShader&) = delete;
    CShader& operator=(const CShader&) = delete;

    std::uint32_t ID() const override { return mID; }

private:
    GLuint mID; // the OpenGL shader name
};

using CVertexShader = CShader<Kestrel::IVertexShader>;
using CFragmentShader = CShader<Kestrel::IFragmentShader>;

} // namespace Shaders
