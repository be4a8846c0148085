#pragma once

#include "engine/Core/IFileSystem.h"
#include "engine/Kestrel/IDisplay.h"
#include "engine/Kestrel/ILogger.h"
#include "engine/Kestrel/IShaderModule.h"
#include "engine/Shaders/CShader.h"
#include "engine/Shaders/CShaderProgram.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Shaders
{

// Compiles, caches and links GLSL 1.40 shaders; owns every shader and program it
// hands out and deletes them when destroyed, which must happen while the OpenGL
// context is current.
class CShaderModule final : public Kestrel::IShaderModule
{
public:
    CShaderModule(Kestrel::IDisplay& aDisplay, Core::IFileSystem& aFileSystem, Kestrel::ILogger& aLogger);
    ~CShaderModule() override;
    CShaderModule(const CShaderModule&) = delete;
    CShaderModule& operator=(const CShaderModule&) = delete;

    Kestrel::IVertexShader& LoadBuiltinVertexShader(EBuiltinShader aShader) override;
    Kestrel::IFragmentShader& LoadBuiltinFragmentShader(EBuiltinShader aShader) override;
    Kestrel::IVertexShader& LoadCustomVertexShader(const std::string& aFileName) override;
    Kestrel::IFragmentShader& LoadCustomFragmentShader(const std::string& aFileName) override;
    std::uint32_t CreateBuiltinProgram(EBuiltinShader aProgram) override;
    Kestrel::IShaderProgram& CreateCustomProgram(Kestrel::IVertexShader& aVertexShader,
                                                 Kestrel::IFragmentShader& aFragmentShader) override;
    void UseBuiltinProgram(EBuiltinShader aProgram) override;
    void UseCustomProgram(Kestrel::IShaderProgram& aProgram) override;

private:
    // The text of the data file aFileName up to its first zero byte; a missing
    // file is logged and throws CKestrelException.
    std::string LoadShaderFile(const std::string& aFileName);
    // A compiled shader of aStage, or 0 (with nothing left behind) when the text
    // does not compile.
    static GLuint CompileShader(GLenum aStage, const std::string& aSource);
    // Logs aFailure followed by aName and throws CKestrelException.
    [[noreturn]] void CompileFailed(const char* aFailure, std::string_view aName);
    std::unique_ptr<CShaderProgram> CreateProgram(GLuint aVertexShader, GLuint aFragmentShader);
    // Sets "ScreenXSize" and "ScreenYSize" of the current program to the display size.
    void SetScreenSizeUniforms(GLuint aProgram);

    Kestrel::IDisplay& mDisplay;    // display size for the uniforms
    Core::IFileSystem& mFileSystem; // paths of custom shader files
    Kestrel::ILogger& mLogger;      // compile, link and file errors
    std::map<EBuiltinShader, std::unique_ptr<CVertexShader>> mBuiltinVertexShaders;     // cache
    std::map<EBuiltinShader, std::unique_ptr<CFragmentShader>> mBuiltinFragmentShaders; // cache
    std::map<EBuiltinShader, std::unique_ptr<CShaderProgram>> mBuiltinPrograms; // the latest made per value
    // Built-in programs replaced by a later one of the same value: their names
    // were handed out, so they live as long as the module.
    std::vector<std::unique_ptr<CShaderProgram>> mReplacedBuiltinPrograms;
    std::map<std::string, std::unique_ptr<CVertexShader>> mCustomVertexShaders;     // cache by file name
    std::map<std::string, std::unique_ptr<CFragmentShader>> mCustomFragmentShaders; // cache by file name
    std::vector<std::unique_ptr<CShaderProgram>> mCustomPrograms; // every custom program, in creation order
};

} // namespace Shaders
