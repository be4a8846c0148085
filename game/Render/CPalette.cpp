/*
 * Stores the palette as packed pixels and converts screen memory one index at a time.
 */
#include "game/Render/CPalette.h"

#include "util/Contracts.h"

namespace Render
{

namespace
{

std::uint32_t Widen(std::int32_t aComponent)
{
    Util::Require(aComponent >= 0 && aComponent <= 63, "palette components are 6-bit");
    // The second term fills the low two bits from the high ones: 63 gives 252 + 3 = 255, 32 gives
    // 130, and 0 stays 0.
    return static_cast<std::uint32_t>(aComponent * 4 + aComponent / 16);
}

} // namespace

void CPalette::SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB)
{
    Util::Require(aIndex >= 0 && aIndex < NumColours, "palette index 0 to 255");
    // Every set entry is opaque, with red in the low byte and blue in the third.
    mPalette[static_cast<std::size_t>(aIndex)] = 0xFF000000u | Widen(aB) << 16 | Widen(aG) << 8 | Widen(aR);
}

void CPalette::Convert(std::span<const std::uint8_t> aIndices, std::span<std::uint32_t> aPixels) const
{
    Util::Require(aIndices.size() == aPixels.size(), "one pixel per colour index");
    for (std::size_t i = 0; i < aIndices.size(); ++i)
    {
        // The index is one byte, so it always falls within the 256 entries.
        aPixels[i] = mPalette[aIndices[i]];
    }
}

} // namespace Render
