#include "tools/qbrun/CScreenshot.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace QBRun
{
namespace
{

using CBytes = std::vector<std::uint8_t>;

std::uint32_t BigEndian32(const CBytes& aBytes, std::size_t aOffset)
{
    return (std::uint32_t{aBytes[aOffset]} << 24) | (std::uint32_t{aBytes[aOffset + 1]} << 16) |
           (std::uint32_t{aBytes[aOffset + 2]} << 8) | aBytes[aOffset + 3];
}

// The scanlines of a PNG whose image data is stored (uncompressed) deflate blocks, after
// checking the signature, the header and every chunk's CRC.
CBytes ReadStoredPng(const std::filesystem::path& aPath, std::uint32_t& aWidth, std::uint32_t& aHeight)
{
    std::ifstream file(aPath, std::ios::binary);
    const CBytes png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const CBytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    CBytes zlib;
    for (std::size_t offset = 8; offset < png.size();)
    {
        const std::uint32_t length = BigEndian32(png, offset);
        const std::string type(png.begin() + offset + 4, png.begin() + offset + 8);
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = offset + 4; i < offset + 8 + length; ++i)
        {
            crc ^= png[i];
            for (int bit = 0; bit < 8; ++bit)
            {
                crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            }
        }
        EXPECT_EQ(crc ^ 0xFFFFFFFFu, BigEndian32(png, offset + 8 + length)) << type;
        if (type == "IHDR")
        {
            aWidth = BigEndian32(png, offset + 8);
            aHeight = BigEndian32(png, offset + 12);
            EXPECT_EQ(png[offset + 16], 8);  // bit depth
            EXPECT_EQ(png[offset + 17], 6);  // RGBA
        }
        else if (type == "IDAT")
        {
            zlib.insert(zlib.end(), png.begin() + offset + 8, png.begin() + offset + 8 + length);
        }
        offset += 12 + length;
    }
    CBytes scanlines;
    for (std::size_t offset = 2; offset + 4 < zlib.size();)
    {
        const bool last = (zlib[offset] & 1) != 0;
        const std::size_t length = zlib[offset + 1] | (zlib[offset + 2] << 8);
        scanlines.insert(scanlines.end(), zlib.begin() + offset + 5, zlib.begin() + offset + 5 + length);
        offset += 5 + length;
        if (last)
        {
            break;
        }
    }
    return scanlines;
}

TEST(ScreenshotTest, ThePictureShowsTheScreenThroughTheWidenedPalette)
{
    // A 320 x 192 screen spans several stored blocks; two pixels are coloured.
    std::vector<std::uint8_t> screen(320 * 192, 0);
    screen[0] = 5;
    screen[191 * 320 + 319] = 9;
    CPaletteRecorder palette;
    palette.SetColour(5, 63, 32, 1);
    palette.SetColour(9, 0, 16, 63);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qbrun-screenshot-test.png";
    ASSERT_TRUE(CScreenshot(screen, 320, 192, palette).WritePng(path));

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    const CBytes scanlines = ReadStoredPng(path, width, height);
    std::filesystem::remove(path);
    ASSERT_EQ(width, 320u);
    ASSERT_EQ(height, 192u);
    ASSERT_EQ(scanlines.size(), (320u * 4 + 1) * 192);
    const auto pixel = [&](std::size_t aX, std::size_t aY) {
        const std::size_t start = aY * (320 * 4 + 1) + 1 + aX * 4;
        return std::array<std::uint8_t, 4>{scanlines[start], scanlines[start + 1], scanlines[start + 2],
                                          scanlines[start + 3]};
    };
    // c * 4 + c / 16: 63 gives 255, 32 gives 130, 16 gives 65.
    EXPECT_EQ(pixel(0, 0), (std::array<std::uint8_t, 4>{255, 130, 4, 255}));
    EXPECT_EQ(pixel(319, 191), (std::array<std::uint8_t, 4>{0, 65, 255, 255}));
    // Entry 0 was never set: transparent black.
    EXPECT_EQ(pixel(1, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

} // namespace
} // namespace QBRun
