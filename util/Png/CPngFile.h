#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Util
{

// PNG files of 8-bit RGBA pixels, rows from the top, through libpng: the tools' screenshots
// and the tests' picture fixtures.
class CPngFile
{
public:
    // aRgba holds aWidth * aHeight * 4 bytes. False when the file cannot be written.
    static bool Write(const std::filesystem::path& aPath, std::int32_t aWidth, std::int32_t aHeight,
                      std::span<const std::uint8_t> aRgba);
    // The file's pixels as 8-bit RGBA, whatever its own format; empty when it cannot be read.
    static std::vector<std::uint8_t> Read(const std::filesystem::path& aPath, std::int32_t& aWidth,
                                          std::int32_t& aHeight);
};

} // namespace Util
