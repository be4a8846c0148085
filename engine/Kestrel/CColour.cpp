/*
 * Converts colours between float channels and packed integers, rejecting out-of-range input with
 * Util::Require.
 */
#include "engine/Kestrel/CColour.h"

#include "util/Contracts.h"

namespace Kestrel
{

namespace
{

bool IsChannel(float aValue)
{
    return aValue >= 0.0f && aValue <= 1.0f;
}

float ChannelOf(std::int32_t aColour, int aShift)
{
    // Shift 16 picks the red byte: 0x336699 gives 0x33, that is 0.2.
    return static_cast<float>((aColour >> aShift) & 0xFF) / 255.0f;
}

std::int32_t ByteOf(float aChannel)
{
    // Truncates: 0.5 gives 127, not 128.
    return static_cast<std::int32_t>(aChannel * 255.0f);
}

} // namespace

CColour::CColour(float aR, float aG, float aB) : R(aR), G(aG), B(aB)
{
    Util::Require(IsChannel(aR) && IsChannel(aG) && IsChannel(aB), "colour channels lie in [0, 1]");
}

CColour::CColour(std::int32_t aColour)
{
    Util::Require(aColour >= 0 && aColour <= 0xFFFFFF, "colour lies in [0, 0xFFFFFF]");
    R = ChannelOf(aColour, 16);
    G = ChannelOf(aColour, 8);
    B = ChannelOf(aColour, 0);
}

std::int32_t CColour::Int() const
{
    // Red lands in the lowest byte: channels (1, 0, 0) give 0x0000FF.
    return ByteOf(B) << 16 | ByteOf(G) << 8 | ByteOf(R);
}

} // namespace Kestrel
