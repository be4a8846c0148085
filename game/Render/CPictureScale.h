#pragma once

#include <cstdint>

namespace Kestrel
{
class IKestrel;
}

namespace Render
{

// The screens are laid out for a 960 x 576 picture; the window shows the picture
// at whatever size fits it. This turns the layout's pixels into the picture's,
// so that text is rasterised at the size it is shown (and stays sharp) instead of
// being stretched.
class CPictureScale
{
public:
    static constexpr std::int32_t LayoutXSize = 960;
    static constexpr std::int32_t LayoutYSize = 576;

    CPictureScale(std::int32_t aPictureXSize, std::int32_t aPictureYSize);
    // The picture's size now, as the engine reports it.
    static CPictureScale Current(Kestrel::IKestrel& aKestrel);

    std::int32_t PictureXSize() const { return mPictureXSize; }
    std::int32_t PictureYSize() const { return mPictureYSize; }
    // A position or length of the layout in picture pixels, rounded to the nearest.
    std::int32_t operator()(std::int32_t aLayoutPixels) const;
    // A length of the picture in layout pixels, rounded to the nearest.
    std::int32_t ToLayout(std::int32_t aPicturePixels) const;

    bool operator==(const CPictureScale&) const = default;

private:
    std::int32_t mPictureXSize;
    std::int32_t mPictureYSize;
};

} // namespace Render
