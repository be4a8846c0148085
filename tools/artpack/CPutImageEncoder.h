#pragma once

#include "tools/artpack/CSheet.h"
#include "tools/artpack/SImage.h"

#include <cstdint>
#include <vector>

namespace ArtPack
{

using Bytes = std::vector<std::uint8_t>;

// Turns images into the bytes the game program loads with BLOAD and draws with
// graphics PUT: each picture is "width x 8" and "height" as little-endian 16-bit
// words followed by one palette index per pixel, row by row.
class CPutImageEncoder
{
public:
    static constexpr std::uint8_t MaskTransparent = 255; // AND keeps the screen pixel
    static constexpr std::uint8_t MaskOpaque = 0;        // AND clears it for the OR image

    // The picture with transparent pixels as 0, so that OR leaves the screen as it is.
    static Bytes Encode(const SImage& aImage);
    // The AND mask of the classic pair: 255 where transparent, 0 where opaque.
    static Bytes EncodeMask(const SImage& aImage);
    // Every image in order; in a masked sheet each image is its mask followed by
    // its picture, so the program draws PUT mask AND, then PUT picture OR.
    static Bytes EncodeSheet(const CSheet& aSheet);
    // The 7-byte BSAVE header (0xFD, segment, offset, length) before the data.
    static Bytes WrapForBload(const Bytes& aData);
};

} // namespace ArtPack
