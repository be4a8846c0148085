#include "engine/Core/CFileSystem.h"
#include "engine/Fonts/CFontModule.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

// An absolute name replaces the data directory, so the system's fonts serve.
constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontModuleTest : public ::testing::Test
{
protected:
    Core::CFileSystem mFileSystem;
    Fonts::CFontModule mFonts{mFileSystem};
};

TEST_F(FontModuleTest, VerticalMetricsScaleTheDesignUnitsIn26Dot6)
{
    // DejaVu Sans: 2048 units per em, ascender 1901, descender -483. At 16 pixels
    // (1024) the scale is one half.
    Kestrel::IFont& font = mFonts.LoadFont(DejaVuSans);
    EXPECT_EQ(font.AscenderSize(1024), 950);
    EXPECT_EQ(font.DescenderSize(1024), -241); // truncated toward zero
    EXPECT_EQ(font.YSize(1024), 1192);
    EXPECT_EQ(font.AscenderSize(2048), 1901);
    // 512 pixels: the products exceed 32 bits.
    EXPECT_EQ(font.YSize(512 * 64), 2384 * 16);
}

TEST_F(FontModuleTest, CharactersRenderIntoTheGlyphSlotShiftedByTheirPosition)
{
    Kestrel::IFont& font = mFonts.LoadFont(DejaVuSans);
    const int advance = font.GetCharacterXSize(U'A', FT_Vector{0, 0}, 1024);
    EXPECT_EQ(advance, 11 * 64);
    const FT_GlyphSlot slot = font.Face()->glyph;
    EXPECT_EQ(slot->bitmap.pixel_mode, FT_PIXEL_MODE_GRAY);
    const unsigned unshiftedWidth = slot->bitmap.width;
    EXPECT_GT(unshiftedWidth, 0u);

    // Half a pixel to the right: the coverage spreads over one more column.
    EXPECT_EQ(font.GetCharacterXSize(U'A', FT_Vector{32, 0}, 1024), advance);
    EXPECT_EQ(slot->bitmap.width, unshiftedWidth + 1);

    EXPECT_GT(font.GetCharacterXSize(U'\u00E9', FT_Vector{0, 0}, 2048), 0);
}

TEST_F(FontModuleTest, EveryLoadOpensItsOwnFace)
{
    Kestrel::IFont& first = mFonts.LoadFont(DejaVuSans);
    Kestrel::IFont& second = mFonts.LoadFont(DejaVuSans);
    EXPECT_NE(&first, &second);
    EXPECT_NE(first.Face(), second.Face());
    // Sizes are per face.
    first.AscenderSize(1024);
    EXPECT_EQ(second.AscenderSize(2048), 1901);
    EXPECT_EQ(first.Face()->size->metrics.y_scale, 32768);
}

TEST_F(FontModuleTest, AMissingOrBrokenFontNamesTheFile)
{
    for (const char* name : {"/nonexistent/Missing.ttf", "/proc/self/exe"})
    {
        try
        {
            mFonts.LoadFont(name);
            FAIL() << "no exception for " << name;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_EQ(error.what(), std::string("Failed to load font: ") + name);
        }
    }
}

} // namespace
