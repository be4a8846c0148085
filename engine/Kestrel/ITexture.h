#pragma once

#include <cstdint>
#include <span>

namespace Kestrel
{

// An OpenGL 2D texture made by the texture module, which owns it. Pixels are
// 32-bit values laid out in memory as the bytes red, green, blue, alpha, rows
// from the first row of the data on, no padding between rows.
class ITexture
{
public:
    virtual ~ITexture() = default;

    // The OpenGL texture name.
    virtual std::uint32_t ID() const = 0;
    // The picture's size in pixels.
    virtual int XSize() const = 0;
    virtual int YSize() const = 0;
    // The horizontal texture coordinate of the picture's right edge: below 1 when
    // the texture is wider than the picture.
    virtual float TextureXSize() const = 0;
    // Always 1: the picture fills the texture's height.
    virtual float TextureYSize() const = 0;
    // Replaces the whole image; aData holds at least XSize() x YSize() pixels.
    virtual void SetData(std::span<const std::uint32_t> aData) = 0;
};

} // namespace Kestrel
