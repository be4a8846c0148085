// GoogleTest comes first: it has names that Xlib defines as macros.
#include <gtest/gtest.h>

#include "tests/engine/CRecordingLogger.h"
#include "tests/engine/CTemporaryDirectory.h"
#include "tests/engine/CTestFileSystem.h"
#include "tests/engine/Gui/CGlTestContext.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Kestrel/CKestrelException.h"
#include "engine/Shaders/CShaderModule.h"

#include <array>
#include <fstream>
#include <vector>

namespace
{

using Shaders::EBuiltinShader;

// Reads Position, which tests bind to a chosen location. Uses ScreenXSize, which UseCustomProgram
// sets to the context's width, 64 here.
constexpr const char* VertexShader =
    "#version 140\nuniform float ScreenXSize;\nin vec2 Position;\n"
    "out vec4 Colour;\nvoid main()\n{\n"
    "\tColour = vec4(1.0);\n\tgl_Position = vec4(Position / ScreenXSize, 0.0, 1.0);\n}";
// Its Colour input matches VertexShader's vec4 output, so the two link.
constexpr const char* FragmentShader =
    "#version 140\nin vec4 Colour;\nout vec4 FragColor;\nvoid main()\n{\n\tFragColor = Colour;\n}";
// Declares its input with another type than VertexShader's output: linking fails.
constexpr const char* MismatchedFragmentShader =
    "#version 140\nin vec3 Colour;\nout vec4 FragColor;\nvoid main()\n{\n\tFragColor = vec4(Colour, 1.0);\n}";
// Declares no screen-size uniform.
constexpr const char* PlainVertexShader =
    "#version 140\nin vec2 Position;\nvoid main()\n{\n\tgl_Position = vec4(Position, 0.0, 1.0);\n}";
// Also serves as the source that is cut at a zero byte.
constexpr const char* PlainFragmentShader =
    "#version 140\nout vec4 FragColor;\nvoid main()\n{\n\tFragColor = vec4(1.0);\n}";

// Each test gets a fresh temporary root, a logger that records every message, and a current 64 by
// 48 OpenGL context. Members are built in declaration order, so the shader module is created after
// the context and destroyed before it.
class ShaderModuleGuiTest : public ::testing::Test
{
protected:
    // Binary mode sends every byte, including an embedded zero byte, to the file unchanged.
    void WriteDataFile(const std::string& aName, const std::string& aContents)
    {
        std::ofstream(mRoot.Path() / "Data" / aName, std::ios::binary) << aContents;
    }

    // Asks OpenGL which program is in use; 0 means none.
    GLint CurrentProgram()
    {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return program;
    }

    CTemporaryDirectory mRoot;
    // Names given to the module are looked up in mRoot's Data folder, where WriteDataFile puts
    // them.
    CTestFileSystem mFileSystem{mRoot.Path()};
    CRecordingLogger mLogger;
    CGlTestContext mContext{64, 48};
    Shaders::CShaderModule mShaders{mContext, mFileSystem, mLogger};
};

TEST_F(ShaderModuleGuiTest, CustomShadersAreCachedByFileName)
{
    WriteDataFile("SpriteVert.glsl", VertexShader);
    Kestrel::IVertexShader& first = mShaders.LoadCustomVertexShader("SpriteVert.glsl");
    // With the file gone, the second load can only come from the module's cache.
    std::filesystem::remove(mRoot.Path() / "Data" / "SpriteVert.glsl");
    Kestrel::IVertexShader& second = mShaders.LoadCustomVertexShader("SpriteVert.glsl");
    EXPECT_EQ(&first, &second);
    EXPECT_NE(first.ID(), 0u);
    // Built-in shaders are cached per enum value in the same way.
    EXPECT_EQ(&mShaders.LoadBuiltinVertexShader(EBuiltinShader::Simplest),
              &mShaders.LoadBuiltinVertexShader(EBuiltinShader::Simplest));
    EXPECT_TRUE(mLogger.mMessages.empty());
}

TEST_F(ShaderModuleGuiTest, ACompileFailureIsOneLogLineAndIsNotCached)
{
    WriteDataFile("Broken.glsl", "#version 140\nvoid main() { this is not GLSL }");
    // The same file fails once as a vertex shader and once as a fragment shader. Each failure
    // throws and logs one line naming the stage and the file.
    EXPECT_THROW(mShaders.LoadCustomVertexShader("Broken.glsl"), Kestrel::CKestrelException);
    EXPECT_THROW(mShaders.LoadCustomFragmentShader("Broken.glsl"), Kestrel::CKestrelException);
    EXPECT_EQ(mLogger.mMessages,
              (std::vector<std::string>{"Failed to compile custom vertex shader: Broken.glsl",
                                        "Failed to compile custom fragment shader: Broken.glsl"}));

    // Loading the same name again now succeeds, so the failed compile left nothing cached under
    // that name.
    WriteDataFile("Broken.glsl", VertexShader);
    EXPECT_NE(mShaders.LoadCustomVertexShader("Broken.glsl").ID(), 0u);
}

TEST_F(ShaderModuleGuiTest, AMissingFileIsLoggedByName)
{
    // A file that does not exist throws and logs only its name.
    EXPECT_THROW(mShaders.LoadCustomFragmentShader("Missing.glsl"), Kestrel::CKestrelException);
    EXPECT_EQ(mLogger.mMessages, std::vector<std::string>{"Shader file not found: Missing.glsl"});
}

TEST_F(ShaderModuleGuiTest, TheSourceEndsAtTheFirstZeroByte)
{
    // The text after the zero byte would not compile, so a nonzero ID shows the source stops at
    // that byte.
    WriteDataFile("Zero.glsl",
                  std::string(PlainFragmentShader) + std::string(1, '\0') + "garbage that would not compile");
    EXPECT_NE(mShaders.LoadCustomFragmentShader("Zero.glsl").ID(), 0u);
}

TEST_F(ShaderModuleGuiTest, ALinkFailureLogsTheDriversMessageAndThrows)
{
    WriteDataFile("Vert.glsl", VertexShader);
    WriteDataFile("Frag.glsl", MismatchedFragmentShader);
    Kestrel::IShaderProgram& program = mShaders.CreateCustomProgram(
        mShaders.LoadCustomVertexShader("Vert.glsl"), mShaders.LoadCustomFragmentShader("Frag.glsl"));
    // CreateCustomProgram does not throw. The mismatched Colour types only surface when Link is
    // called.
    EXPECT_THROW(program.Link(), Kestrel::CKestrelException);
    ASSERT_EQ(mLogger.mMessages.size(), 2u);
    EXPECT_EQ(mLogger.mMessages[0], "Failed to link program");
    // The second line is the driver's own message. Its wording varies by driver, so only its
    // presence and a size bound are checked.
    EXPECT_FALSE(mLogger.mMessages[1].empty());
    EXPECT_LT(mLogger.mMessages[1].size(), 1000u);
}

TEST_F(ShaderModuleGuiTest, CustomProgramsBindAttributesAndSetTheScreenSize)
{
    WriteDataFile("Vert.glsl", VertexShader);
    WriteDataFile("Frag.glsl", FragmentShader);
    Kestrel::IShaderProgram& program = mShaders.CreateCustomProgram(
        mShaders.LoadCustomVertexShader("Vert.glsl"), mShaders.LoadCustomFragmentShader("Frag.glsl"));
    // OpenGL applies attribute bindings at link time, so this call must come before Link for
    // Position to land on location 3.
    program.BindAttribute(3, "Position");
    program.Link();
    EXPECT_EQ(glGetAttribLocation(program.ID(), "Position"), 3);

    // Makes the program current and uploads the context's width to ScreenXSize, which
    // glGetUniformfv then reads back.
    mShaders.UseCustomProgram(program);
    EXPECT_EQ(CurrentProgram(), static_cast<GLint>(program.ID()));
    GLfloat xSize = 0.0f;
    glGetUniformfv(program.ID(), glGetUniformLocation(program.ID(), "ScreenXSize"), &xSize);
    EXPECT_EQ(xSize, 64.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderModuleGuiTest, AProgramWithoutScreenSizeUniformsIsUsedWithoutError)
{
    // Neither shader has a screen-size uniform, so using the program must not leave a GL error
    // behind.
    WriteDataFile("Vert.glsl", PlainVertexShader);
    WriteDataFile("Frag.glsl", PlainFragmentShader);
    Kestrel::IShaderProgram& program = mShaders.CreateCustomProgram(
        mShaders.LoadCustomVertexShader("Vert.glsl"), mShaders.LoadCustomFragmentShader("Frag.glsl"));
    program.Link();
    mShaders.UseCustomProgram(program);
    EXPECT_EQ(CurrentProgram(), static_cast<GLint>(program.ID()));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderModuleGuiTest, TheLatestBuiltinProgramIsUsedAndEarlierOnesStayValid)
{
    // Using a built-in program before any has been created is a fatal error.
    EXPECT_THROW(mShaders.UseBuiltinProgram(EBuiltinShader::Simplest), Kestrel::CFatalError);
    const std::uint32_t first = mShaders.CreateBuiltinProgram(EBuiltinShader::Simplest);
    // Each Create makes a new program. Use picks the latest one and leaves the earlier one alive.
    const std::uint32_t second = mShaders.CreateBuiltinProgram(EBuiltinShader::Simplest);
    EXPECT_NE(first, second);
    mShaders.UseBuiltinProgram(EBuiltinShader::Simplest);
    EXPECT_EQ(CurrentProgram(), static_cast<GLint>(second));
    EXPECT_TRUE(glIsProgram(first));
}

TEST_F(ShaderModuleGuiTest, TheBuiltinProgramDrawsWindowPixelsFromTheTopLeft)
{
    // Draws into an offscreen 64 by 48 renderbuffer, so the pixels can be read back without a
    // window.
    GLuint framebuffer = 0;
    GLuint colour = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 64, 48);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, 64, 48);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    // The built-in Simplest program takes Position in window pixels with the origin at the top
    // left.
    const GLuint program = mShaders.CreateBuiltinProgram(EBuiltinShader::Simplest);
    mShaders.UseBuiltinProgram(EBuiltinShader::Simplest);
    // The top-left pixel and the one at column 63, row 10 counted from the top.
    const std::array<GLfloat, 4> points{0.0f, 0.0f, 63.0f, 10.0f};
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof points, points.data(), GL_STATIC_DRAW);
    const GLint position = glGetAttribLocation(program, "Position");
    ASSERT_GE(position, 0);
    glEnableVertexAttribArray(static_cast<GLuint>(position));
    glVertexAttribPointer(static_cast<GLuint>(position), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Draws two points from four floats, two floats per point.
    glDrawArrays(GL_POINTS, 0, 2);

    std::vector<std::uint32_t> pixels(64 * 48);
    // Each RGBA8 pixel is read as one 32-bit word. White has all four bytes at 0xFF, so it is
    // 0xFFFFFFFF in either byte order.
    glReadPixels(0, 0, 64, 48, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::pair<int, int>> white; // (column, row from the top)
    for (int row = 0; row < 48; ++row)
    {
        for (int column = 0; column < 64; ++column)
        {
            // Read-back rows start at the bottom.
            if (pixels[static_cast<std::size_t>((47 - row) * 64 + column)] == 0xFFFFFFFFu)
            {
                white.emplace_back(column, row);
            }
        }
    }
    // The two points and nothing else are white, listed top to bottom and then left to right.
    EXPECT_EQ(white, (std::vector<std::pair<int, int>>{{0, 0}, {63, 10}}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &framebuffer);
}

TEST_F(ShaderModuleGuiTest, DestructionDeletesEveryProgramAndShader)
{
    WriteDataFile("Vert.glsl", VertexShader);
    WriteDataFile("Frag.glsl", FragmentShader);
    // A separate logger and module let this test observe destruction while the fixture's module
    // lives on.
    CRecordingLogger logger;
    std::vector<GLuint> names;
    {
        Shaders::CShaderModule shaders(mContext, mFileSystem, logger);
        Kestrel::IShaderProgram& program = shaders.CreateCustomProgram(
            shaders.LoadCustomVertexShader("Vert.glsl"), shaders.LoadCustomFragmentShader("Frag.glsl"));
        program.Link();
        shaders.UseCustomProgram(program);
        // Collects one custom program and two built-in programs; all three must be deleted when
        // the module goes.
        names = {program.ID(), shaders.CreateBuiltinProgram(EBuiltinShader::Simplest),
                 shaders.CreateBuiltinProgram(EBuiltinShader::Simplest)};
    }
    // Destroying the module also leaves no program in use, although the custom one was current.
    EXPECT_EQ(CurrentProgram(), 0);
    for (const GLuint name : names)
    {
        EXPECT_FALSE(glIsProgram(name)) << name;
    }
}

} // namespace
