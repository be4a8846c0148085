// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include <IL/il.h>
#include <X11/keysym.h>
#include <epoxy/gl.h>

namespace EngineTests
{
namespace
{

std::uint32_t LittleEndian(const std::string& aBytes, std::size_t aOffset)
{
    std::uint32_t value = 0;
    // Starts at the highest of the four bytes and shifts each one up, so the byte at aOffset ends
    // lowest: bytes 10 00 00 00 give 16.
    for (int byte = 3; byte >= 0; --byte)
    {
        // at() throws if the string is shorter than aOffset + 4.
        value = value << 8 | static_cast<std::uint8_t>(aBytes.at(aOffset + static_cast<std::size_t>(byte)));
    }
    return value;
}

// The pixels of a 24-bit bottom-up bitmap file as 0xRRGGBB, top row first.
std::vector<std::uint32_t> BitmapPixels(const std::string& aFile, int aXSize, int aYSize)
{
    // Each stored row is padded to a multiple of 4 bytes: a 5-pixel row takes 15 bytes, rounded up
    // to 16.
    const std::size_t pitch = (static_cast<std::size_t>(aXSize) * 3 + 3) / 4 * 4;
    std::vector<std::uint32_t> pixels;
    // Rows are stored bottom-up, so the last stored row is the picture's top; walking y downward
    // yields the top row first.
    for (int y = aYSize - 1; y >= 0; --y)
    {
        for (int x = 0; x < aXSize; ++x)
        {
            // 54 is the 14-byte file header plus the 40-byte info header that come before the
            // pixels.
            const std::size_t offset = 54 + static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 3;
            // Each pixel is stored as blue, green, red, so the bytes are swapped into 0xRRGGBB.
            pixels.push_back(static_cast<std::uint8_t>(aFile.at(offset + 2)) << 16 |
                             static_cast<std::uint8_t>(aFile.at(offset + 1)) << 8 |
                             static_cast<std::uint8_t>(aFile.at(offset)));
        }
    }
    return pixels;
}

std::vector<std::uint32_t> PngPixels(const std::string& aFile, int& aXSize, int& aYSize)
{
    ilInit();
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    std::vector<std::uint32_t> pixels;
    // If the PNG does not load, the result stays empty and the sizes keep their caller's values,
    // so the comparisons against the shown picture fail.
    if (ilLoadL(IL_PNG, aFile.data(), static_cast<ILuint>(aFile.size())))
    {
        aXSize = ilGetInteger(IL_IMAGE_WIDTH);
        aYSize = ilGetInteger(IL_IMAGE_HEIGHT);
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(aXSize) * aYSize * 3);
        // An upper-left origin makes ilCopyPixels deliver the top row first, the same order as
        // BitmapPixels and the window capture.
        ilEnable(IL_ORIGIN_SET);
        ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
        ilCopyPixels(0, 0, 0, static_cast<ILuint>(aXSize), static_cast<ILuint>(aYSize), 1, IL_RGB,
                     IL_UNSIGNED_BYTE, rgb.data());
        for (std::size_t offset = 0; offset < rgb.size(); offset += 3)
        {
            pixels.push_back(std::uint32_t{rgb[offset]} << 16 | std::uint32_t{rgb[offset + 1]} << 8 | rgb[offset + 2]);
        }
    }
    // The image is freed whether the load succeeded or not.
    ilDeleteImages(1, &image);
    return pixels;
}

// Four coloured quarters, so that a flipped or shifted copy cannot pass.
void DrawQuarters()
{
    const int halfX = CTestController::XSize / 2;
    const int halfY = CTestController::YSize / 2;
    const float colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
    glEnable(GL_SCISSOR_TEST);
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        // GL counts y from the bottom, so quarter 0 (red) is bottom-left, 1 (green) bottom-right,
        // 2 (blue) top-left and 3 (yellow) top-right. Width XSize - halfX also covers the extra
        // column of an odd size.
        glScissor(quarter % 2 * halfX, quarter / 2 * halfY, CTestController::XSize - halfX, CTestController::YSize - halfY);
        glClearColor(colours[quarter][0], colours[quarter][1], colours[quarter][2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Turning the scissor off again keeps later drawing from being clipped to the last quarter.
    glDisable(GL_SCISSOR_TEST);
}

TEST(Clipboard, F12PutsThePictureShownOnTheClipboardAsBitmapAndPng)
{
    const auto log = std::make_shared<CEventLog>();
    CTestController::SHooks hooks;
    hooks.mOnFrame = DrawQuarters;
    std::vector<std::uint32_t> shown;
    std::string targets;
    std::string bitmap;
    std::string png;
    RunEngine(log, std::move(hooks), [&](CXDriver& aDriver, Window aWindow) {
        ASSERT_TRUE(log->WaitFor("OnFrame"));
        // The bottom-left quarter is red.
        shown = aDriver.PixelsOnceShown(aWindow, 0, CTestController::YSize - 1, 0xFF0000);
        aDriver.TapKey(XK_F12);
        // The engine serves the clipboard from its own loop while xclip asks.
        targets = CommandOutput("xclip -selection clipboard -t TARGETS -o");
        bitmap = CommandOutput("xclip -selection clipboard -t image/bmp -o");
        png = CommandOutput("xclip -selection clipboard -t image/png -o");
    });
    EXPECT_NE(targets.find("image/bmp"), std::string::npos) << targets;
    EXPECT_NE(targets.find("image/png"), std::string::npos) << targets;

    const int xSize = CTestController::XSize;
    const int ySize = CTestController::YSize;
    // 54 header bytes plus 968 bytes for each row, 968 being the padded row length that the
    // formula in BitmapPixels gives.
    ASSERT_EQ(bitmap.size(), 54u + 968u * static_cast<std::size_t>(ySize));
    EXPECT_EQ(bitmap.substr(0, 2), "BM");
    // Bytes 18, 22 and 34 of the header hold the width, the height and the pixel data size; a
    // positive height means the rows are stored bottom-up.
    EXPECT_EQ(LittleEndian(bitmap, 18), static_cast<std::uint32_t>(xSize));
    EXPECT_EQ(LittleEndian(bitmap, 22), static_cast<std::uint32_t>(ySize));
    EXPECT_EQ(LittleEndian(bitmap, 34), 968u * static_cast<std::uint32_t>(ySize));
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(xSize * ySize));
    // In top-row-first order, the first pixel of the last row is bottom-left (red) and the last
    // pixel of the first row is top-right (yellow).
    EXPECT_EQ(shown[static_cast<std::size_t>((ySize - 1) * xSize)], 0xFF0000u);
    EXPECT_EQ(shown[static_cast<std::size_t>(xSize - 1)], 0xFFFF00u);
    // Comparing with == inside EXPECT_TRUE keeps GoogleTest from printing both whole pixel vectors
    // on a mismatch.
    EXPECT_TRUE(BitmapPixels(bitmap, xSize, ySize) == shown);

    int pngXSize = 0;
    int pngYSize = 0;
    const std::vector<std::uint32_t> pngPixels = PngPixels(png, pngXSize, pngYSize);
    EXPECT_EQ(pngXSize, xSize);
    EXPECT_EQ(pngYSize, ySize);
    EXPECT_TRUE(pngPixels == shown);
    // The F12 press went no further; its release maps to no key.
    for (const std::string& event : log->Events())
    {
        // Key events are logged with "down" or "up" prefixes; none may appear, because F12 is not
        // passed on to the controller.
        EXPECT_FALSE(event.starts_with("down") || event.starts_with("up")) << event;
    }
}

} // namespace
} // namespace EngineTests
