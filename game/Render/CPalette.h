#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Render
{

// The 256 colours of the program's screen as packed RGBA pixels (red in the low
// byte, alpha in the high byte, so the bytes in memory are R, G, B, A). Entries the
// program never set are transparent black.
class CPalette
{
public:
    static constexpr std::int32_t NumColours = 256;

    // Components are 6-bit VGA values 0 to 63, widened so that 63 gives 255.
    void SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB);
    std::uint32_t Colour(std::uint8_t aIndex) const { return mPalette[aIndex]; }
    // One pixel per colour index; both spans have the same length.
    void Convert(std::span<const std::uint8_t> aIndices, std::span<std::uint32_t> aPixels) const;

private:
    std::array<std::uint32_t, NumColours> mPalette{};
};

} // namespace Render
