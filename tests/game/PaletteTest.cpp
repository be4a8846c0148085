/*
 * Checks that palette colours given as 6-bit components widen to 8 bits and that Convert maps each
 * index byte to a packed pixel.
 */
#include "game/Render/CPalette.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(PaletteTest, SixBitComponentsWidenSoThat63Gives255)
{
    Render::CPalette palette;
    // Each expected byte is v*255/63 rounded: 32 gives 129.5 and so 130, 16 gives 64.8 and so 65,
    // and 62 gives 251.
    palette.SetColour(7, 63, 0, 32);
    palette.SetColour(8, 1, 16, 62);
    // Bytes in memory R, G, B, A: red in the low byte.
    EXPECT_EQ(palette.Colour(7), 0xFF8200FFu); // 255, 0, 130
    EXPECT_EQ(palette.Colour(8), 0xFFFB4104u); // 4, 65, 251
}

TEST(PaletteTest, UnsetEntriesAreTransparentBlackAndConversionLooksUpEveryPixel)
{
    Render::CPalette palette;
    palette.SetColour(1, 63, 63, 63);
    const std::vector<std::uint8_t> indices{0, 1, 255, 1};
    // Every pixel starts as a marker value, so the check shows each one was written, including
    // those for the unset entries 0 and 255.
    std::vector<std::uint32_t> pixels(indices.size(), 0x12345678u);
    palette.Convert(indices, pixels);
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0, 0xFFFFFFFFu, 0, 0xFFFFFFFFu}));
}

} // namespace
