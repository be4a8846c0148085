#pragma once

#include "tools/artpack/CPalette.h"
#include "tools/artpack/SImage.h"

#include <array>
#include <istream>
#include <string>
#include <vector>

namespace ArtPack
{

// A sheet of equally sized images, read from its text source:
//
//     sheet NAME WIDTH HEIGHT [masked]
//     legend KEY INDEX            (optional: a key of this sheet only)
//     image NAME [KEY [FLAG]]     (KEY "space" stands for the blank)
//     WIDTH characters per row, HEIGHT rows
//
// Every pixel character is a palette key, a legend key, or '.' for transparent.
// Transparent pixels need a masked sheet unless the legend gives '.' a colour.
// Lines starting with '#' outside image rows are comments.
class CSheet
{
public:
    static CSheet Parse(std::istream& aSource, const std::string& aFileName, const CPalette& aPalette);

    const std::string& Name() const { return mName; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Masked() const { return mMasked; }
    const std::vector<SImage>& Images() const { return mImages; }

    // "KEYS\nFLAGS\n": the image keys and flags in image order, for the game.
    std::string KeyText() const;

private:
    std::string mName;
    int mWidth = 0;
    int mHeight = 0;
    bool mMasked = false;
    std::vector<SImage> mImages;
};

} // namespace ArtPack
