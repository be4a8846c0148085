#pragma once

#include "tools/qbrun/CPaletteRecorder.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace QBRun
{

// The program's screen written to files: the raw palette indices, or an RGBA picture
// through the program's palette.
class CScreenshot
{
public:
    // aScreen holds aWidth * aHeight palette indices, row by row.
    CScreenshot(std::span<const std::uint8_t> aScreen, std::int32_t aWidth, std::int32_t aHeight,
                const CPaletteRecorder& aPalette);

    // The indices as they are. False when the file cannot be written.
    bool WriteRaw(const std::filesystem::path& aPath) const;
    // An RGBA PNG; each 6-bit component c widens to c * 4 + c / 16 (63 gives 255) as the
    // game's display does; entries the program never set are transparent black.
    bool WritePng(const std::filesystem::path& aPath) const;

private:
    std::span<const std::uint8_t> mScreen;
    std::int32_t mWidth;
    std::int32_t mHeight;
    const CPaletteRecorder& mPalette;
};

} // namespace QBRun
