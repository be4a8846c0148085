/*
 * Wraps one OpenGL program name: it binds attribute locations, links the program, logs the
 * driver's reason when linking fails, and deletes the program when destroyed.
 */
#include "engine/Shaders/CShaderProgram.h"

#include "engine/Kestrel/CKestrelException.h"

#include <array>

namespace Shaders
{

CShaderProgram::CShaderProgram(Kestrel::ILogger& aLogger, GLuint aID) : mLogger(aLogger), mID(aID) {}

CShaderProgram::~CShaderProgram()
{
    glDeleteProgram(mID);
}

std::uint32_t CShaderProgram::ID() const
{
    return mID;
}

void CShaderProgram::BindAttribute(int aIndex, const std::string& aName)
{
    // A binding takes effect only at the next Link, so it must come before linking.
    glBindAttribLocation(mID, static_cast<GLuint>(aIndex), aName.c_str());
}

void CShaderProgram::Link()
{
    glLinkProgram(mID);
    GLint linked = GL_FALSE;
    glGetProgramiv(mID, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
    {
        mLogger.Log("Failed to link program");
        // The log is cut to 999 characters plus its terminator; length counts the characters
        // without the terminator.
        std::array<GLchar, 1000> infoLog{};
        GLsizei length = 0;
        glGetProgramInfoLog(mID, static_cast<GLsizei>(infoLog.size()), &length, infoLog.data());
        mLogger.Log(std::string(infoLog.data(), static_cast<std::size_t>(length)));
        throw Kestrel::CKestrelException();
    }
}

} // namespace Shaders
