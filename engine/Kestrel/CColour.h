#pragma once

#include <cstdint>

namespace Kestrel
{

// An opaque colour as three channels from 0 to 1.
class CColour
{
public:
    // Black.
    CColour() = default;
    // Each channel must lie in [0, 1].
    CColour(float aR, float aG, float aB);
    // 0xRRGGBB, which must lie in [0, 0xFFFFFF].
    explicit CColour(std::int32_t aColour);

    // Exact channel equality; a NaN channel never compares equal.
    bool operator==(const CColour& aOther) const = default;

    // 0x00BBGGRR, the byte order of the platform's colour references (so not the
    // inverse of the integer constructor).
    std::int32_t Int() const;

    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
};

} // namespace Kestrel
