#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace QBRun
{

// Writes 8-bit RGBA pixels as a PNG file. The image data goes into stored (uncompressed)
// deflate blocks: screenshots are small, and the writer needs no compression library.
class CPngWriter
{
public:
    // aPixels holds aWidth * aHeight * 4 bytes, row by row from the top. False when the
    // file cannot be written.
    static bool Write(const std::filesystem::path& aPath, std::int32_t aWidth, std::int32_t aHeight,
                      std::span<const std::uint8_t> aPixels);
};

} // namespace QBRun
