/*
 * Holds a rectangle of palette indices in row-major order, each starting as Transparent. At and
 * Set clip to the rectangle, and FillRect and Draw paint only through Set, so a shape may lie
 * partly or wholly outside. ToRgba turns the indices into scaled RGBA bytes through a palette.
 */
#include "tools/titleart/CCanvas.h"

namespace TitleArt
{

CCanvas::CCanvas(int aWidth, int aHeight)
    : mWidth(aWidth), mHeight(aHeight), mPixels(static_cast<std::size_t>(aWidth * aHeight), ArtPack::SImage::Transparent)
{
}

int CCanvas::At(int aX, int aY) const
{
    if (aX < 0 || aY < 0 || aX >= mWidth || aY >= mHeight)
        return ArtPack::SImage::Transparent;
    return mPixels[static_cast<std::size_t>(aY * mWidth + aX)];
}

void CCanvas::Set(int aX, int aY, int aIndex)
{
    if (aX < 0 || aY < 0 || aX >= mWidth || aY >= mHeight)
        return;
    mPixels[static_cast<std::size_t>(aY * mWidth + aX)] = aIndex;
}

void CCanvas::FillRect(int aX, int aY, int aWidth, int aHeight, int aIndex)
{
    // A zero or negative width or height paints nothing.
    for (int y = aY; y < aY + aHeight; ++y)
        for (int x = aX; x < aX + aWidth; ++x)
            Set(x, y, aIndex);
}

void CCanvas::Draw(const ArtPack::SImage& aImage, int aX, int aY)
{
    for (int y = 0; y < aImage.mHeight; ++y)
        for (int x = 0; x < aImage.mWidth; ++x)
            if (const int pixel = aImage.At(x, y); pixel != ArtPack::SImage::Transparent)
                Set(aX + x, aY + y, pixel);
}

std::vector<std::uint8_t> CCanvas::ToRgba(const ArtPack::CPalette& aPalette, int aScale) const
{
    const int outWidth = mWidth * aScale;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(outWidth * mHeight * aScale * 4), 0);
    // Maps 0..63 onto 0..255 by repeating the top bits in the low ones: 63 gives 252 + 3 = 255,
    // and 32 gives 128 + 2 = 130.
    const auto widen = [](int aComponent) { return static_cast<std::uint8_t>(aComponent * 4 + aComponent / 16); };
    for (int y = 0; y < mHeight * aScale; ++y)
        for (int x = 0; x < outWidth; ++x)
        {
            // Integer division repeats each canvas pixel aScale times across and aScale times
            // down.
            const int index = At(x / aScale, y / aScale);
            // Transparent pixels keep all four bytes at zero, including alpha.
            if (index == ArtPack::SImage::Transparent)
                continue;
            const ArtPack::SColour colour = aPalette.ColourAt(index);
            std::uint8_t* pixel = &rgba[static_cast<std::size_t>((y * outWidth + x) * 4)];
            pixel[0] = widen(colour.mRed);
            pixel[1] = widen(colour.mGreen);
            pixel[2] = widen(colour.mBlue);
            pixel[3] = 255;
        }
    return rgba;
}

} // namespace TitleArt
