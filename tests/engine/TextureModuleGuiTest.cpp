// GoogleTest comes first: it has names that Xlib defines as macros.
#include <gtest/gtest.h>

#include "tests/engine/CTemporaryDirectory.h"
#include "tests/engine/CTestFileSystem.h"
#include "tests/engine/Gui/CGlTestContext.h"
#include "util/Png/CPngFile.h"

#include "engine/Textures/CTextureModule.h"
#include "util/Contracts.h"

#include <fstream>
#include <vector>

namespace
{

// A little-endian machine stores the low byte first, so 0xFF0000FF lies in memory as red 255,
// green 0, blue 0, alpha 255.
constexpr std::uint32_t Red = 0xFF0000FFu; // bytes red, green, blue, alpha
constexpr std::uint32_t Green = 0xFF00FF00u;
// The alpha byte 0x80 is 128.
constexpr std::uint32_t Blue = 0x80FF0000u; // half transparent

class TextureModuleGuiTest : public ::testing::Test
{
protected:
    // A picture whose top row is red, bottom row blue and everything else green.
    void WritePicture(const std::string& aName, int aXSize, int aYSize)
    {
        // Rows are stored top first. The picture starts all green, then the first aXSize entries
        // are made red and the last aXSize entries blue.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(aXSize * aYSize), Green);
        std::fill_n(pixels.begin(), aXSize, Red);
        std::fill_n(pixels.end() - aXSize, aXSize, Blue);
        // Each pixel's bytes in memory order: red, green, blue, alpha.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
        // An ASSERT inside this helper ends only the helper; the calling test carries on after a
        // failed write.
        ASSERT_TRUE(Util::CPngFile::Write(mRoot.Path() / "Data" / aName, aXSize, aYSize,
                                          std::span(bytes, pixels.size() * sizeof(std::uint32_t))));
    }

    // The texture's level 0 as stored, with its size.
    std::vector<std::uint32_t> ReadTexture(const Kestrel::ITexture& aTexture, GLint& aXSize, GLint& aYSize)
    {
        // Leaves the texture bound to GL_TEXTURE_2D after the call.
        glBindTexture(GL_TEXTURE_2D, aTexture.ID());
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &aXSize);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &aYSize);
        std::vector<std::uint32_t> texels(static_cast<std::size_t>(aXSize * aYSize));
        // Reads RGBA bytes packed four to a word, the same layout WritePicture wrote.
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    CTemporaryDirectory mRoot;
    CTestFileSystem mFileSystem{mRoot.Path()};
    // Declared before mTextures, so a context is current while the module is built and while it is
    // destroyed.
    CGlTestContext mContext{64, 48};
    Textures::CTextureModule mTextures{mFileSystem};
};

TEST_F(TextureModuleGuiTest, PicturesArePaddedToAMultipleOfFourColumns)
{
    WritePicture("Title.png", 30, 20);
    const Kestrel::ITexture& texture = mTextures.LoadImage("Title.png");
    EXPECT_EQ(texture.XSize(), 30);
    EXPECT_EQ(texture.YSize(), 20);
    // The 30 columns are padded to 32, so the picture fills 30 / 32 = 0.9375 of the texture's
    // width. Rows are not padded, so the y fraction is 1.
    EXPECT_FLOAT_EQ(texture.TextureXSize(), 0.9375f);
    EXPECT_EQ(texture.TextureYSize(), 1.0f);

    GLint xSize = 0;
    GLint ySize = 0;
    const std::vector<std::uint32_t> texels = ReadTexture(texture, xSize, ySize);
    ASSERT_EQ(xSize, 32);
    ASSERT_EQ(ySize, 20);
    // The first row is the top of the picture; the two extra columns hold nothing.
    EXPECT_EQ(texels[0], Red);
    EXPECT_EQ(texels[29], Red);
    // Columns 30 and 31 are padding and read as zero in every byte.
    EXPECT_EQ(texels[30], 0u);
    EXPECT_EQ(texels[31], 0u);
    EXPECT_EQ(texels[5 * 32 + 7], Green);
    // Row 19 is the bottom row, which is blue; its column 31 is padding again.
    EXPECT_EQ(texels[19 * 32 + 29], Blue);
    EXPECT_EQ(texels[19 * 32 + 31], 0u);
}

TEST_F(TextureModuleGuiTest, WidthsThatAreMultiplesOfFourFillTheTexture)
{
    for (const int xSize : {64, 4, 1, 5})
    {
        const std::string name = "Picture" + std::to_string(xSize) + ".png";
        WritePicture(name, xSize, 3);
        const Kestrel::ITexture& texture = mTextures.LoadImage(name);
        // The padded width rounds up to a multiple of four. A width of 1 pads to 4, giving 0.25. A
        // width of 5 pads to 8, giving 0.625. Widths 4 and 64 need no padding and give 1.
        EXPECT_FLOAT_EQ(texture.TextureXSize(),
                        static_cast<float>(xSize) / static_cast<float>((xSize + 3) / 4 * 4))
            << xSize;
    }
    // A width of 64 gives exactly 1.0 with no rounding.
    EXPECT_EQ(mTextures.LoadImage("Picture64.png").TextureXSize(), 1.0f);
}

TEST_F(TextureModuleGuiTest, AMissingOrUndecodableImageFails)
{
    std::ofstream(mRoot.Path() / "Data" / "Broken.png") << "not a picture";
    for (const char* name : {"Missing.png", "Broken.png"})
    {
        try
        {
            mTextures.LoadImage(name);
            FAIL() << "no exception for " << name;
        }
        catch (const std::runtime_error& error)
        {
            // Both failures raise a runtime_error with the same generic message, so a missing file
            // and a broken file read the same.
            EXPECT_STREQ(error.what(), "Enforcement failed");
        }
    }
    // The failures leave nothing behind for the next image.
    WritePicture("Menu cursor.png", 13, 17);
    // A 13 by 17 picture loads normally after the two failures.
    EXPECT_EQ(mTextures.LoadImage("Menu cursor.png").XSize(), 13);
}

TEST_F(TextureModuleGuiTest, CreatedTexturesTakeTheirPixelsLater)
{
    // An empty pixel span creates the texture without data. A width of 320 is a multiple of four,
    // so there is no padding.
    Kestrel::ITexture& texture = mTextures.CreateTexture({}, 320, 192);
    EXPECT_EQ(texture.TextureXSize(), 1.0f);
    // 61440 = 320 * 192, one word per pixel.
    std::vector<std::uint32_t> pixels(61440);
    for (std::size_t i = 0; i < pixels.size(); ++i)
    {
        // Multiplying by a large odd constant gives each index a scattered value, so a misplaced
        // texel would show.
        pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
    }
    texture.SetData(pixels);
    GLint xSize = 0;
    GLint ySize = 0;
    EXPECT_EQ(ReadTexture(texture, xSize, ySize), pixels);
    EXPECT_EQ(xSize, 320);
    EXPECT_EQ(ySize, 192);

    // Too few pixels would make OpenGL read past the caller's array.
    pixels.pop_back();
    // The array is now one pixel short. Both SetData and CreateTexture check the count against
    // width times height.
    EXPECT_THROW(texture.SetData(pixels), Util::CContractViolation);
    EXPECT_THROW(mTextures.CreateTexture(pixels, 320, 192), Util::CContractViolation);
}

TEST_F(TextureModuleGuiTest, DestructionDeletesEveryTexture)
{
    WritePicture("Title.png", 30, 20);
    std::vector<GLuint> names;
    {
        Textures::CTextureModule textures(mFileSystem);
        names = {textures.LoadImage("Title.png").ID(), textures.CreateTexture({}, 8, 8).ID()};
        EXPECT_TRUE(glIsTexture(names[0]));
    }
    for (const GLuint name : names)
    {
        EXPECT_FALSE(glIsTexture(name)) << name;
    }
    // Starts at -1, so reading back 0 shows the query ran.
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // The module's destruction leaves no texture bound to GL_TEXTURE_2D.
    EXPECT_EQ(bound, 0);
}

} // namespace
