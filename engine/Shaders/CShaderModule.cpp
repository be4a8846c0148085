/*
 * Compiles vertex and fragment shaders from built-in GLSL text or from data files, caches each by
 * enum value or file name, and builds programs from their OpenGL names. A repeat Load call returns
 * the cached wrapper; otherwise CompileShader makes the shader and the wrapper's destructor later
 * deletes it. Built-in programs are linked here and found again by value in UseBuiltinProgram,
 * while custom programs are returned unlinked so the caller can bind attributes and then link.
 * Both Use calls bind the program first and then set its screen-size uniforms, because glUniform
 * acts on the current program.
 */
#include "engine/Shaders/CShaderModule.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Kestrel/CKestrelException.h"
#include "util/CFileStream.h"

#include <vector>

namespace Shaders
{

namespace
{

// Takes positions in window pixels, origin top-left and y growing downward, and
// maps the centre of each pixel to clip space.
constexpr const char* SimplestVertexShader =
    "#version 140\n\nuniform float ScreenXSize;\nuniform float ScreenYSize;\nin vec2 Position;\n\nvoid "
    "main()\n{\n"
    "\tgl_Position = vec4((Position.x + 0.5) * 2.0 / ScreenXSize - 1.0, 1.0 - (Position.y + 0.5) * 2.0 / "
    "ScreenYSize, 0.0, 1.0);\n}";
// Paints opaque white.
constexpr const char* SimplestFragmentShader =
    "#version 140\n\nout vec4 FragColor;\n\nvoid main()\n{\n\tFragColor = vec4(1.0, 1.0, 1.0, 1.0);\n}";

} // namespace

CShaderModule::CShaderModule(Kestrel::IDisplay& aDisplay, Core::IFileSystem& aFileSystem,
                             Kestrel::ILogger& aLogger)
    : mDisplay(aDisplay), mFileSystem(aFileSystem), mLogger(aLogger)
{
}

CShaderModule::~CShaderModule()
{
    // Unbinding first keeps OpenGL from deferring the deletion of the current program. Programs
    // are cleared before shaders, so each glDeleteShader meets a shader already detached by its
    // program's deletion and frees it at once.
    glUseProgram(0);
    mCustomPrograms.clear();
    mCustomVertexShaders.clear();
    mCustomFragmentShaders.clear();
    mBuiltinPrograms.clear();
    mReplacedBuiltinPrograms.clear();
    mBuiltinVertexShaders.clear();
    mBuiltinFragmentShaders.clear();
}

GLuint CShaderModule::CompileShader(GLenum aStage, const std::string& aSource)
{
    const GLuint shader = glCreateShader(aStage);
    const GLchar* source = aSource.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failed shader is deleted before 0 is returned, so callers only ever hold names that
    // compiled; 0 is never a valid shader name.
    if (compiled == GL_FALSE)
    {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void CShaderModule::CompileFailed(const char* aFailure, std::string_view aName)
{
    mLogger.Log(aFailure + std::string(aName));
    throw Kestrel::CKestrelException();
}

Kestrel::IVertexShader& CShaderModule::LoadBuiltinVertexShader(EBuiltinShader aShader)
{
    if (const auto cached = mBuiltinVertexShaders.find(aShader); cached != mBuiltinVertexShaders.end())
    {
        return *cached->second;
    }
    // Every value compiles the same text, since Simplest is the only member; the cache is still
    // keyed by value.
    const GLuint shader = CompileShader(GL_VERTEX_SHADER, SimplestVertexShader);
    if (shader == 0)
    {
        CompileFailed("Failed to compile built-in vertex shader: ", ToString(aShader));
    }
    // The wrapper owns the shader before the error check runs, so the shader has an owner whatever
    // the check does.
    auto vertexShader = std::make_unique<CVertexShader>(shader);
    Kestrel::Check(glGetError() == GL_NO_ERROR, "OpenGL error after compiling a built-in vertex shader");
    return *mBuiltinVertexShaders.emplace(aShader, std::move(vertexShader)).first->second;
}

Kestrel::IFragmentShader& CShaderModule::LoadBuiltinFragmentShader(EBuiltinShader aShader)
{
    if (const auto cached = mBuiltinFragmentShaders.find(aShader); cached != mBuiltinFragmentShaders.end())
    {
        return *cached->second;
    }
    const GLuint shader = CompileShader(GL_FRAGMENT_SHADER, SimplestFragmentShader);
    if (shader == 0)
    {
        CompileFailed("Failed to compile built-in fragment shader: ", ToString(aShader));
    }
    return *mBuiltinFragmentShaders.emplace(aShader, std::make_unique<CFragmentShader>(shader)).first->second;
}

Kestrel::IVertexShader& CShaderModule::LoadCustomVertexShader(const std::string& aFileName)
{
    if (const auto cached = mCustomVertexShaders.find(aFileName); cached != mCustomVertexShaders.end())
    {
        return *cached->second;
    }
    // A missing file throws from LoadShaderFile before any shader is created; a second call with
    // the same name returns the cached shader without reading the file again.
    const GLuint shader = CompileShader(GL_VERTEX_SHADER, LoadShaderFile(aFileName));
    if (shader == 0)
    {
        CompileFailed("Failed to compile custom vertex shader: ", aFileName);
    }
    return *mCustomVertexShaders.emplace(aFileName, std::make_unique<CVertexShader>(shader)).first->second;
}

Kestrel::IFragmentShader& CShaderModule::LoadCustomFragmentShader(const std::string& aFileName)
{
    if (const auto cached = mCustomFragmentShaders.find(aFileName); cached != mCustomFragmentShaders.end())
    {
        return *cached->second;
    }
    const GLuint shader = CompileShader(GL_FRAGMENT_SHADER, LoadShaderFile(aFileName));
    if (shader == 0)
    {
        CompileFailed("Failed to compile custom fragment shader: ", aFileName);
    }
    return *mCustomFragmentShaders.emplace(aFileName, std::make_unique<CFragmentShader>(shader))
                .first->second;
}

std::string CShaderModule::LoadShaderFile(const std::string& aFileName)
{
    auto file =
        Util::CFileStream::Open(mFileSystem.GetDataFilePath(aFileName), Util::CFileStream::EAccess::Read);
    if (file == nullptr)
    {
        mLogger.Log("Shader file not found: " + aFileName);
        throw Kestrel::CKestrelException();
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Size()));
    // Read may deliver fewer bytes than Size reported; the vector is cut to the count actually
    // read.
    bytes.resize(file->Read(bytes));
    // The compiler reads the text as a zero-terminated string, so it ends at the
    // first zero byte.
    std::string text(bytes.begin(), bytes.end());
    // For the bytes 'a', 'b', 0, 'c' the text becomes "ab"; with no zero byte the length is
    // unchanged.
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

std::unique_ptr<CShaderProgram> CShaderModule::CreateProgram(GLuint aVertexShader, GLuint aFragmentShader)
{
    // The program is not linked here, and it is wrapped right after attaching, so it has an owner
    // when the error check runs.
    const GLuint program = glCreateProgram();
    glAttachShader(program, aVertexShader);
    glAttachShader(program, aFragmentShader);
    auto shaderProgram = std::make_unique<CShaderProgram>(mLogger, program);
    Kestrel::Check(glGetError() == GL_NO_ERROR, "OpenGL error after creating a shader program");
    return shaderProgram;
}

std::uint32_t CShaderModule::CreateBuiltinProgram(EBuiltinShader aProgram)
{
    // After the first call both loads hit the caches, so every program of one value shares the
    // same two shaders.
    const GLuint vertexShader = LoadBuiltinVertexShader(aProgram).ID();
    const GLuint fragmentShader = LoadBuiltinFragmentShader(aProgram).ID();
    auto program = CreateProgram(vertexShader, fragmentShader);
    // No attribute is bound: the linker places "Position".
    program->Link();
    const std::uint32_t name = program->ID();
    // operator[] makes an empty slot on the first call for a value. A filled slot holds an earlier
    // program whose name a caller may keep, so it is moved aside rather than deleted: if the first
    // call returned 4 and the second returns 7, UseBuiltinProgram binds 7 while 4 stays valid.
    auto& slot = mBuiltinPrograms[aProgram];
    if (slot != nullptr)
    {
        mReplacedBuiltinPrograms.push_back(std::move(slot));
    }
    slot = std::move(program);
    return name;
}

Kestrel::IShaderProgram& CShaderModule::CreateCustomProgram(Kestrel::IVertexShader& aVertexShader,
                                                            Kestrel::IFragmentShader& aFragmentShader)
{
    // The caller binds attributes on the returned program and then calls Link; the reference stays
    // valid as the vector grows because it holds pointers.
    return *mCustomPrograms.emplace_back(CreateProgram(aVertexShader.ID(), aFragmentShader.ID()));
}

void CShaderModule::UseBuiltinProgram(EBuiltinShader aProgram)
{
    const auto program = mBuiltinPrograms.find(aProgram);
    // Only a value already passed to CreateBuiltinProgram is found.
    Kestrel::Check(program != mBuiltinPrograms.end(), "UseBuiltinProgram() of a program never created");
    glUseProgram(program->second->ID());
    // Among the built-in programs only Simplest declares the screen-size uniforms.
    if (aProgram == EBuiltinShader::Simplest)
    {
        SetScreenSizeUniforms(program->second->ID());
    }
}

void CShaderModule::UseCustomProgram(Kestrel::IShaderProgram& aProgram)
{
    glUseProgram(aProgram.ID());
    SetScreenSizeUniforms(aProgram.ID());
}

void CShaderModule::SetScreenSizeUniforms(GLuint aProgram)
{
    std::int32_t xSize = 0;
    std::int32_t ySize = 0;
    // With a 960 x 576 display, pixel (0, 0) maps to x = 0.5 * 2 / 960 - 1 ≈ -0.999 and y = 1 -
    // 0.5 * 2 / 576 ≈ 0.998, the centre of the top-left pixel.
    mDisplay.GetSize(xSize, ySize);
    // A program without these uniforms gets location -1, which OpenGL ignores.
    glUniform1f(glGetUniformLocation(aProgram, "ScreenXSize"), static_cast<float>(xSize));
    glUniform1f(glGetUniformLocation(aProgram, "ScreenYSize"), static_cast<float>(ySize));
}

} // namespace Shaders
