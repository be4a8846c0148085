/*
 * Writes the indexed 320 x 192 screen buffer through CScreenshot to a PNG and reads it back with
 * CPngFile to check the size and the RGBA pixels. Colour components are set in the range 0 to 63
 * through CPaletteRecorder and come out widened to 0 to 255.
 */
#include "tools/qbrun/CScreenshot.h"

#include "util/Png/CPngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

namespace QBRun
{
namespace
{

TEST(ScreenshotTest, ThePictureShowsTheScreenThroughTheWidenedPalette)
{
    // Two pixels of a 320 x 192 screen are coloured, in opposite corners.
    std::vector<std::uint8_t> screen(320 * 192, 0);
    screen[0] = 5;
    // The buffer is row-major and 320 wide, so the bottom-right pixel sits at 191 * 320 + 319 =
    // 61439.
    screen[191 * 320 + 319] = 9;
    CPaletteRecorder palette;
    palette.SetColour(5, 63, 32, 1);
    palette.SetColour(9, 0, 16, 63);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qbrun-screenshot-test.png";
    ASSERT_TRUE(CScreenshot(screen, 320, 192, palette).WritePng(path));

    std::int32_t width = 0;
    std::int32_t height = 0;
    const std::vector<std::uint8_t> pixels = Util::CPngFile::Read(path, width, height);
    std::filesystem::remove(path);
    ASSERT_EQ(width, 320);
    ASSERT_EQ(height, 192);
    ASSERT_EQ(pixels.size(), 320u * 192 * 4);
    const auto pixel = [&](std::size_t aX, std::size_t aY) {
        // Four bytes per pixel, in red, green, blue, alpha order.
        const std::size_t start = (aY * 320 + aX) * 4;
        return std::array<std::uint8_t, 4>{pixels[start], pixels[start + 1], pixels[start + 2], pixels[start + 3]};
    };
    // c * 4 + c / 16: 63 gives 255, 32 gives 130, 16 gives 65.
    EXPECT_EQ(pixel(0, 0), (std::array<std::uint8_t, 4>{255, 130, 4, 255}));
    // A set palette entry is opaque, so its alpha is 255; for the first pixel, blue 1 widens to 1
    // * 4 + 0 = 4.
    EXPECT_EQ(pixel(319, 191), (std::array<std::uint8_t, 4>{0, 65, 255, 255}));
    // Entry 0 was never set: transparent black.
    EXPECT_EQ(pixel(1, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

} // namespace
} // namespace QBRun
