#pragma once

#include "tools/artpack/CPalette.h"
#include "tools/artpack/SImage.h"

#include <cstdint>
#include <vector>

namespace TitleArt
{

// A picture of palette indices, painted like the game's own screen; pixels
// never painted stay transparent.
class CCanvas
{
public:
    CCanvas(int aWidth, int aHeight);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    int At(int aX, int aY) const;

    // Painting ignores pixels outside the canvas, so shapes may overhang its edges.
    void Set(int aX, int aY, int aIndex);
    void FillRect(int aX, int aY, int aWidth, int aHeight, int aIndex);
    // Draws a sheet image; its transparent pixels leave the canvas as it is.
    void Draw(const ArtPack::SImage& aImage, int aX, int aY);

    // RGBA bytes, each canvas pixel a aScale x aScale block, components widened
    // from 6 to 8 bits exactly as the game's display does.
    std::vector<std::uint8_t> ToRgba(const ArtPack::CPalette& aPalette, int aScale) const;

private:
    int mWidth;
    int mHeight;
    std::vector<int> mPixels;
};

} // namespace TitleArt
