#pragma once

#include <string>
#include <vector>

namespace ArtPack
{

// One picture of a sheet: palette indices row by row, -1 where it is transparent.
struct SImage
{
    static constexpr int Transparent = -1;

    std::string mName;
    char mKey = ' ';  // the character that names this image in map and key files
    char mFlag = '0'; // a free attribute digit the game reads (walkable, solid, ...)
    int mWidth = 0;
    int mHeight = 0;
    std::vector<int> mPixels;

    int At(int aX, int aY) const { return mPixels[static_cast<std::size_t>(aY * mWidth + aX)]; }
};

} // namespace ArtPack
