/*
 * Turns the interpreter's palette-indexed screen into files: either the indices as they are, or
 * RGBA through the recorded palette. It keeps a span and a reference, so the screen and the
 * palette must outlive it.
 */
#include "tools/qbrun/CScreenshot.h"

#include "util/Png/CPngFile.h"

#include <fstream>
#include <vector>

namespace QBRun
{

namespace
{

std::uint8_t Widen(std::int32_t aComponent)
{
    // 63 gives 252 + 3 = 255, and 32 gives 128 + 2 = 130.
    return static_cast<std::uint8_t>(aComponent * 4 + aComponent / 16);
}

} // namespace

CScreenshot::CScreenshot(std::span<const std::uint8_t> aScreen, std::int32_t aWidth, std::int32_t aHeight,
                         const CPaletteRecorder& aPalette)
    : mScreen(aScreen), mWidth(aWidth), mHeight(aHeight), mPalette(aPalette)
{
}

bool CScreenshot::WriteRaw(const std::filesystem::path& aPath) const
{
    std::ofstream out(aPath, std::ios::binary);
    // There is no header: the file is exactly width times height bytes.
    out.write(reinterpret_cast<const char*>(mScreen.data()), static_cast<std::streamsize>(mScreen.size()));
    return static_cast<bool>(out);
}

bool CScreenshot::WritePng(const std::filesystem::path& aPath) const
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(mScreen.size() * 4);
    for (const std::uint8_t index : mScreen)
    {
        const auto& colour = mPalette.Colour(index);
        if (colour)
        {
            pixels.insert(pixels.end(),
                          {Widen(colour->mRed), Widen(colour->mGreen), Widen(colour->mBlue), 255});
        }
        else
        {
            // Entries never set become transparent black; set entries are fully opaque.
            pixels.insert(pixels.end(), {0, 0, 0, 0});
        }
    }
    return Util::CPngFile::Write(aPath, mWidth, mHeight, pixels);
}

} // namespace QBRun
