/*
 * Checks the bitmap and PNG writers against a small picture with known corner colours. The bitmap
 * is read back header field by header field, the PNG is decoded with DevIL and sampled, and a
 * large flat picture must compress to a small file.
 */
#include "engine/Platform/ImageFiles.h"

#include <gtest/gtest.h>

#include <IL/il.h>

#include <cstdint>
#include <cstring>

namespace
{

// Builds the value from the last byte down, shifting earlier bytes in below it, so bytes 0x36,
// 0x00 give 0x0036; at() throws when the field runs past the end.
std::uint32_t ReadLittleEndian(const std::vector<std::uint8_t>& aBytes, std::size_t aOffset, int aSize)
{
    std::uint32_t value = 0;
    for (int byte = aSize - 1; byte >= 0; --byte)
    {
        value = value << 8 | aBytes.at(aOffset + static_cast<std::size_t>(byte));
    }
    return value;
}

// A 322 x 3 picture (a row of 966 bytes padded to 968): red at the bottom-left
// pixel, green at the top-right one, white elsewhere.
Platform::SPicture TestPicture()
{
    Platform::SPicture picture{322, 3, std::vector<std::uint8_t>(968 * 3, 0xFF)};
    for (int row = 0; row < 3; ++row)
    {
        // Zeroes the two padding bytes, 966 and 967, of each row so the rows can be compared byte
        // for byte with the file's pixel data.
        picture.mRows[static_cast<std::size_t>(row) * 968 + 966] = 0;
        picture.mRows[static_cast<std::size_t>(row) * 968 + 967] = 0;
    }
    const std::uint8_t red[] = {0x00, 0x00, 0xFF};
    const std::uint8_t green[] = {0x00, 0xFF, 0x00};
    // Pixel bytes are blue, green, red, so this red triple lands on the first pixel of row 0, the
    // bottom row; row 2 at byte 321 × 3 is the top-right pixel.
    std::memcpy(picture.mRows.data(), red, 3);
    std::memcpy(picture.mRows.data() + 2 * 968 + 321 * 3, green, 3);
    return picture;
}

TEST(ImageFiles, BitmapFileHasBothHeadersAndThePaddedRowsUnchanged)
{
    EXPECT_EQ(Platform::SPicture::RowPitch(322), 968);
    EXPECT_EQ(Platform::SPicture::RowPitch(4), 12);
    const Platform::SPicture picture = TestPicture();
    const std::vector<std::uint8_t> file = Platform::MakeBitmapFile(picture);
    ASSERT_EQ(file.size(), 14u + 40u + 968u * 3u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(ReadLittleEndian(file, 2, 4), file.size());
    EXPECT_EQ(ReadLittleEndian(file, 10, 4), 54u);
    // Each entry is offset, byte width and expected value in the 40-byte info header: size 40,
    // width 322, height 3, one plane, 24 bits, no compression, image size 968 × 3 = 2904, then
    // zeros.
    const std::uint32_t expected[][3] = {{14, 4, 40}, {18, 4, 322}, {22, 4, 3},  {26, 2, 1},  {28, 2, 24},
                                         {30, 4, 0},  {34, 4, 968 * 3}, {38, 4, 0}, {42, 4, 0}, {46, 4, 0},
                                         {50, 4, 0}};
    for (const auto& field : expected)
    {
        EXPECT_EQ(ReadLittleEndian(file, field[0], static_cast<int>(field[1])), field[2]) << "offset " << field[0];
    }
    EXPECT_TRUE(std::equal(picture.mRows.begin(), picture.mRows.end(), file.begin() + 54));
}

TEST(ImageFiles, PngFileDecodesToThePictureTopRowFirst)
{
    const std::vector<std::uint8_t> file = Platform::MakePngFile(TestPicture());
    ilInit();
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    ASSERT_TRUE(ilLoadL(IL_PNG, file.data(), static_cast<ILuint>(file.size())));
    ASSERT_EQ(ilGetInteger(IL_IMAGE_WIDTH), 322);
    ASSERT_EQ(ilGetInteger(IL_IMAGE_HEIGHT), 3);
    std::vector<std::uint8_t> rgb(322 * 3 * 3);
    // Ask for the rows top first, as they are stored in the file.
    ilEnable(IL_ORIGIN_SET);
    ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
    ASSERT_TRUE(ilCopyPixels(0, 0, 0, 322, 3, 1, IL_RGB, IL_UNSIGNED_BYTE, rgb.data()));
    ilDeleteImages(1, &image);
    // Reads the top-first RGB copy at column aX, row aY and packs it as 0xRRGGBB.
    const auto pixel = [&](int aX, int aY) {
        const std::size_t offset = (static_cast<std::size_t>(aY) * 322 + static_cast<std::size_t>(aX)) * 3;
        return std::uint32_t{rgb[offset]} << 16 | std::uint32_t{rgb[offset + 1]} << 8 | rgb[offset + 2];
    };
    // The picture's origin is bottom-left; the PNG's top-left.
    EXPECT_EQ(pixel(0, 2), 0xFF0000u);
    EXPECT_EQ(pixel(321, 0), 0x00FF00u);
    EXPECT_EQ(pixel(1, 1), 0xFFFFFFu);
}

TEST(ImageFiles, PngFileOfAFlatPictureIsCompressed)
{
    // A game's picture is mostly flat colour.
    const int xSize = 960;
    const int ySize = 576;
    const int pitch = Platform::SPicture::RowPitch(xSize);
    Platform::SPicture picture{xSize, ySize, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * ySize, 0x40)};
    picture.mRows[12345] = 0xFF;
    const std::vector<std::uint8_t> file = Platform::MakePngFile(picture);
    // With a 2880-byte pitch (960 × 3) the rows hold 2880 × 576 = 1,658,880 bytes, so the file
    // must stay under 33,177 bytes.
    EXPECT_LT(file.size(), picture.mRows.size() / 50) << file.size() << " bytes";
}

} // namespace
