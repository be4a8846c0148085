#pragma once

#include "tools/artpack/CPalette.h"
#include "tools/artpack/CSheet.h"
#include "tools/titleart/CCanvas.h"

#include <cstdint>

namespace TitleArt
{

// Paints the title picture, the moor at night with the barrow and the warden,
// at the game's own 320x192 resolution and in its palette, the menu cursor, and
// the calm page the instructions are read on with its edge strip.
// Every "random" detail comes from a fixed-seed generator, so the pictures are
// the same on every build.
class CTitlePainter
{
public:
    CTitlePainter(const ArtPack::CPalette& aPalette, const ArtPack::CSheet& aSprites);

    CCanvas PaintTitle();
    CCanvas PaintCursor() const;
    // Night navy inside a gold line down both sides.
    CCanvas PaintPage() const;
    // A band of the page with gold lines along its top and bottom: the page's
    // top and bottom edges, drawn over the scrolling text.
    CCanvas PaintPageEdge() const;
    // The game's icon, 16x16: the warden on a round patch of night sky, so that it
    // reads on light and dark panels alike. Every icon size is a whole multiple.
    CCanvas PaintIcon() const;

private:
    int Colour(char aKey) const;
    int NextRandom(int aBound);

    void PaintSky(CCanvas& aCanvas);
    void PaintMoon(CCanvas& aCanvas) const;
    void PaintHills(CCanvas& aCanvas) const;
    void PaintBarrow(CCanvas& aCanvas) const;
    void PaintMoor(CCanvas& aCanvas);
    void PaintWisps(CCanvas& aCanvas) const;
    void PaintWarden(CCanvas& aCanvas) const;
    const ArtPack::SImage& Sprite(const char* aName) const;

    const ArtPack::CPalette& mPalette;
    const ArtPack::CSheet& mSprites;
    std::uint32_t mSeed = 20261213u;
};

} // namespace TitleArt
