#pragma once

#include "engine/Kestrel/ILogger.h"
#include "engine/Kestrel/IShaderProgram.h"

#include <epoxy/gl.h>

namespace Shaders
{

// A shader program; it deletes its OpenGL program when destroyed.
class CShaderProgram final : public Kestrel::IShaderProgram
{
public:
    CShaderProgram(Kestrel::ILogger& aLogger, GLuint aID);
    ~CShaderProgram() override;
    CShaderProgram(const CShaderProgram&) = delete;
    CShaderProgram& operator=(const CShaderProgram&) = delete;

    std::uint32_t ID() const override;
    void BindAttribute(int aIndex, const std::string& aName) override;
    void Link() override;

private:
    Kestrel::ILogger& mLogger; // link failures
    GLuint mID;                // the OpenGL program name
};

} // namespace Shaders
