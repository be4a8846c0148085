/*
 * Paints each picture as a CCanvas of palette indices. Colour looks up a colour by a one-letter
 * key and Sprite looks up an image by name, and either throws when the key or name is missing.
 * PaintTitle lays the scene down back to front, and PaintMoor reads the canvas so it fills only
 * what earlier layers left transparent. The stars and the heather both draw from the single
 * generator state in mSeed, so the order of calls fixes where they land. A second PaintTitle on
 * the same painter continues that sequence instead of repeating it.
 */
#include "tools/titleart/CTitlePainter.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace TitleArt
{
namespace
{

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 192;
// The sky ends and the ground begins at this row, and the hills, moor and star band are all
// measured from it.
constexpr int HorizonY = 118;
// The instructions page's edge strips: 30 window pixels, the margins above and
// below the band the text scrolls through.
constexpr int PageEdgeHeight = 10;

// A 4x4 ordered-dither threshold, for soft bands between two palette colours.
constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Each value from 0 to 15 appears once in Bayer. A value of 0 never picks the second colour, 16
// always does, and 6 picks it at 6 of the 16 cells in every 4x4 block.
bool DitherPicksSecond(int aX, int aY, int aSixteenths)
{
    return Bayer[aY % 4][aX % 4] < aSixteenths;
}

// Height of the far hills above the horizon line at column aX.
int FarHillHeight(int aX)
{
    // The two waves add up to between -1 and 19, so a hill top reaches at most 19 rows above the
    // horizon.
    return static_cast<int>(9 + 6 * std::sin(aX * 0.021) + 4 * std::sin(aX * 0.067 + 1.3));
}

} // namespace

CTitlePainter::CTitlePainter(const ArtPack::CPalette& aPalette, const ArtPack::CSheet& aSprites)
    : mPalette(aPalette), mSprites(aSprites)
{
}

int CTitlePainter::Colour(char aKey) const
{
    // An unknown key stops all painting with an exception.
    const auto index = mPalette.IndexOf(aKey);
    if (!index)
        throw std::runtime_error(std::string("the palette lacks the colour key ") + aKey);
    return *index;
}

int CTitlePainter::NextRandom(int aBound)
{
    // A small linear congruential generator: reproducible on every platform.
    mSeed = mSeed * 1664525u + 1013904223u;
    // Uses the bits above the lowest eight and reduces them to the range 0 to aBound - 1. aBound
    // must be positive.
    return static_cast<int>((mSeed >> 8) % static_cast<std::uint32_t>(aBound));
}

CCanvas CTitlePainter::PaintTitle()
{
    // The order matters: each layer paints over earlier ones, and PaintMoor's transparency test
    // depends on the hills and barrow already being on the canvas.
    CCanvas canvas(ScreenWidth, ScreenHeight);
    PaintSky(canvas);
    PaintMoon(canvas);
    PaintHills(canvas);
    PaintBarrow(canvas);
    PaintMoor(canvas);
    PaintWisps(canvas);
    PaintWarden(canvas);
    return canvas;
}

void CTitlePainter::PaintSky(CCanvas& aCanvas)
{
    // Navy at the top, deep blue, then shadow purple down to the horizon.
    const int bands[] = {Colour('N'), Colour('B'), Colour('j')};
    for (int y = 0; y < HorizonY; ++y)
    {
        const int band = y < 60 ? 0 : 1;
        const int from = y < 60 ? 0 : 60;
        const int span = y < 60 ? 60 : HorizonY - 60;
        // Rows 0-59 blend band 0 into band 1, and rows 60-117 blend band 1 into band 2. Row 30
        // gives 30 * 16 / 60 = 8, an even mix, and row 117 gives 57 * 16 / 58 = 15.
        const int sixteenths = (y - from) * 16 / span;
        for (int x = 0; x < ScreenWidth; ++x)
            aCanvas.Set(x, y, DitherPicksSecond(x, y, sixteenths) ? bands[band + 1] : bands[band]);
    }
    // Each star takes three numbers, for x, y and kind, in that order. Changing the count or the
    // order moves every later star and every heather clump.
    for (int star = 0; star < 90; ++star)
    {
        const int x = NextRandom(ScreenWidth);
        // Stars stay in rows 0 to 97, and their crosses reach row 98, above the highest hill top
        // at row 99.
        const int y = NextRandom(HorizonY - 20);
        const int kind = NextRandom(10);
        // Kinds 0-1, 2-5 and 6-9 give the three star colours in the proportions 2, 4 and 4 out of
        // 10.
        aCanvas.Set(x, y, kind < 2 ? Colour('W') : kind < 6 ? Colour('w') : Colour('c'));
        if (kind == 0)
        {
            // A few bright stars twinkle with a small cross.
            aCanvas.Set(x - 1, y, Colour('b'));
            aCanvas.Set(x + 1, y, Colour('b'));
            aCanvas.Set(x, y - 1, Colour('b'));
            aCanvas.Set(x, y + 1, Colour('b'));
        }
    }
}

void CTitlePainter::PaintMoon(CCanvas& aCanvas) const
{
    const int centreX = 268;
    const int centreY = 36;
    for (int y = -20; y <= 20; ++y)
        for (int x = -20; x <= 20; ++x)
        {
            const int distanceSquared = x * x + y * y;
            // A disc of radius 14. The ring between radius 14 and 17 gets a 6/16 dither, which
            // makes a halo.
            if (distanceSquared <= 14 * 14)
            {
                // Lit from the upper left; a few darker seas.
                int colour = (x + y < -8) ? Colour('W') : Colour('i');
                // Two small discs, with squared radii under 12 and under 6, mark the seas.
                const int seaA = (x - 4) * (x - 4) + (y - 2) * (y - 2);
                const int seaB = (x + 3) * (x + 3) + (y - 7) * (y - 7);
                if (seaA < 12 || seaB < 6)
                    colour = Colour('c');
                aCanvas.Set(centreX + x, centreY + y, colour);
            }
            else if (distanceSquared <= 17 * 17 && DitherPicksSecond(centreX + x, centreY + y, 6))
            {
                aCanvas.Set(centreX + x, centreY + y, Colour('b'));
            }
        }
}

void CTitlePainter::PaintHills(CCanvas& aCanvas) const
{
    for (int x = 0; x < ScreenWidth; ++x)
    {
        const int top = HorizonY - FarHillHeight(x);
        // Each column fills from its hill top down to 13 rows below the horizon, and its top pixel
        // is drawn as a rim.
        for (int y = top; y < HorizonY + 14; ++y)
            aCanvas.Set(x, y, y == top ? Colour('p') : Colour('j'));
    }
    // The lights of Brindlemoor village, far off on the right-hand hill.
    const int windows[][2] = {{290, 108}, {296, 110}, {303, 107}, {309, 111}, {284, 111}};
    for (const auto& window : windows)
    {
        aCanvas.FillRect(window[0] - 3, window[1] - 3, 8, 6, Colour('K'));
        // Three roof rows, each one row higher and two pixels narrower than the last: widths 6, 4
        // and 2 above the 8-wide house.
        for (int roof = 1; roof <= 3; ++roof)
            aCanvas.FillRect(window[0] - 3 + roof, window[1] - 3 - roof, 8 - 2 * roof, 1, Colour('K'));
        aCanvas.Set(window[0], window[1] - 1, Colour('y'));
        aCanvas.Set(window[0] + 1, window[1] - 1, Colour('o'));
    }
}

void CTitlePainter::PaintBarrow(CCanvas& aCanvas) const
{
    // The mound: half an ellipse on the left, dark green with a moss rim.
    const int centreX = 78;
    const int baseY = 138;
    const int halfWidth = 66;
    const int height = 34;
    for (int x = -halfWidth; x <= halfWidth; ++x)
    {
        const double fraction = static_cast<double>(x) / halfWidth;
        // Half an ellipse: at x = 0 the top is 138 - 34 = 104, and at x = ±66 it is 138.
        const int top = baseY - static_cast<int>(height * std::sqrt(1.0 - fraction * fraction));
        for (int y = top; y <= baseY; ++y)
        {
            // Shadow grows towards the right: at x = 20 there is none, and at x = 66 the dither
            // picks the shadow colour at (66 - 20) / 3 = 15 of 16 cells.
            int colour = Colour('G');
            if (y == top)
                colour = Colour('k');
            else if (x > 20 && DitherPicksSecond(centreX + x, y, (x - 20) / 3))
                colour = Colour('j'); // the side away from the moon lies in shadow
            aCanvas.Set(centreX + x, y, colour);
        }
    }
    // Standing stones along its crest.
    const int stones[][3] = {{46, 114, 15}, {64, 105, 20}, {86, 104, 22}, {106, 110, 16}};
    for (const auto& stone : stones)
    {
        // Each stone is {left, base row, height}. The body ends just above the base row, so top =
        // base - height.
        const int left = stone[0];
        const int top = stone[1] - stone[2];
        aCanvas.FillRect(left, top, 6, stone[2], Colour('a'));
        aCanvas.FillRect(left + 4, top, 2, stone[2], Colour('g'));
        aCanvas.FillRect(left + 1, top - 1, 4, 1, Colour('a'));
        // A one-row foot drawn on the base row, just under the body.
        aCanvas.FillRect(left, top + stone[2], 6, 1, Colour('d'));
        aCanvas.Set(left + 1, top + 3, Colour('w'));
        aCanvas.Set(left + 2, top + stone[2] / 2, Colour('k'));
    }
    // The sealed door: a lintel on two posts around the dark.
    const int doorX = 68;
    const int doorY = 118;
    aCanvas.FillRect(doorX - 3, doorY - 3, 24, 4, Colour('a'));
    aCanvas.FillRect(doorX - 3, doorY + 1, 4, 19, Colour('g'));
    aCanvas.FillRect(doorX + 17, doorY + 1, 4, 19, Colour('g'));
    aCanvas.FillRect(doorX + 1, doorY + 1, 16, 19, Colour('K'));
    aCanvas.FillRect(doorX + 7, doorY + 7, 4, 4, Colour('v'));
    aCanvas.Set(doorX + 8, doorY + 8, Colour('W'));
}

void CTitlePainter::PaintMoor(CCanvas& aCanvas)
{
    // Down to row 138, only pixels that no earlier layer painted are filled, which keeps the hills
    // and barrow. From row 139 down, every pixel is repainted. Density rises from 3/16 at the
    // horizon to 10/16 at row 191.
    for (int y = HorizonY; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            if (aCanvas.At(x, y) == ArtPack::SImage::Transparent || y > 138)
                aCanvas.Set(x, y, DitherPicksSecond(x, y, 3 + (y - HorizonY) / 10) ? Colour('u') : Colour('j'));
    // A dark track winds from the bottom right towards the barrow door.
    for (int y = 139; y < ScreenHeight; ++y)
    {
        const double along = static_cast<double>(y - 139) / (ScreenHeight - 139);
        // along runs from 0 towards 1. The centre therefore starts at column 80 and drifts right
        // by up to 190 columns, wavering by up to 14.
        const int centre = static_cast<int>(80 + along * 190 + 14 * std::sin(along * 5.0));
        // The track widens with depth: half-width 2 at row 139, and 2 + 52 / 6 = 10 at row 191.
        const int halfWidth = 2 + (y - 139) / 6;
        for (int x = centre - halfWidth; x <= centre + halfWidth; ++x)
            aCanvas.Set(x, y, (x == centre - halfWidth || x == centre + halfWidth) ? Colour('u') : Colour('t'));
    }
    // Heather clumps, denser towards the viewer.
    for (int clump = 0; clump < 160; ++clump)
    {
        // Each clump takes three numbers, for y, x and bloom, following the sky's 270.
        const int y = 140 + NextRandom(ScreenHeight - 140);
        const int x = NextRandom(ScreenWidth);
        const int bloom = NextRandom(3) == 0 ? Colour('m') : Colour('p');
        aCanvas.Set(x, y, bloom);
        // Clumps below row 160 grow a second row. At row 191 that row falls off the canvas and is
        // clipped.
        if (y > 160)
        {
            aCanvas.Set(x - 1, y + 1, Colour('p'));
            aCanvas.Set(x + 1, y + 1, Colour('j'));
            aCanvas.Set(x, y + 1, Colour('G'));
        }
    }
}

void CTitlePainter::PaintWisps(CCanvas& aCanvas) const
{
    const int wisps[][2] = {{40, 126}, {122, 121}, {150, 132}, {18, 134}};
    for (const auto& wisp : wisps)
    {
        // A five-pixel plus with a bright centre.
        aCanvas.Set(wisp[0], wisp[1], Colour('W'));
        aCanvas.Set(wisp[0] - 1, wisp[1], Colour('v'));
        aCanvas.Set(wisp[0] + 1, wisp[1], Colour('v'));
        aCanvas.Set(wisp[0], wisp[1] - 1, Colour('m'));
        aCanvas.Set(wisp[0], wisp[1] + 1, Colour('v'));
    }
}

void CTitlePainter::PaintWarden(CCanvas& aCanvas) const
{
    // The warden stands on a boulder at the right, looking towards the barrow.
    const int rockX = 262;
    const int rockY = 158;
    // The rows narrow unevenly: row 0 spans -14 to 14 and row 11 spans -11 to 12. The top row is a
    // rim, and columns right of 6 take the shaded colour.
    for (int y = 0; y < 12; ++y)
        for (int x = -14 + y / 3; x <= 14 - y / 4; ++x)
            aCanvas.Set(rockX + x, rockY + y, y == 0 ? Colour('w') : (x > 6 ? Colour('d') : Colour('g')));
    // The sprite's corner goes 8 columns left of and 15 rows above the boulder's centre top. Its
    // transparent pixels leave the rock showing.
    aCanvas.Draw(Sprite("hero_left"), rockX - 8, rockY - 15);
}

const ArtPack::SImage& CTitlePainter::Sprite(const char* aName) const
{
    // A linear search by name in which the first match wins. The returned reference stays valid as
    // long as mSprites does.
    for (const ArtPack::SImage& image : mSprites.Images())
        if (image.mName == aName)
            return image;
    throw std::runtime_error(std::string("the sprite sheet lacks ") + aName);
}

CCanvas CTitlePainter::PaintCursor() const
{
    // A gold arrowhead with a dark rim, pointing at the menu line.
    static const char* const rows[] = {
        "KK...........", "KzK..........", "KyzK.........", "KyyzK........", "KyyyzK.......", "KyyyyzK......",
        "KyyyyyzK.....", "KyyyyyyzK....", "KyyyyyyyzK...", "KyyyyyyzK....", "KyyyyyzK.....", "KyyyyzK......",
        "KyyyzK.......", "KyyzK........", "KyzK.........", "KzK..........", "KK...........",
    };
    CCanvas canvas(13, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 13; ++x)
            if (rows[y][x] != '.')
                canvas.Set(x, y, Colour(rows[y][x]));
    return canvas;
}

CCanvas CTitlePainter::PaintPage() const
{
    CCanvas canvas(ScreenWidth, ScreenHeight);
    canvas.FillRect(0, 0, ScreenWidth, ScreenHeight, Colour('N'));
    canvas.FillRect(0, 0, 1, ScreenHeight, Colour('z'));
    canvas.FillRect(ScreenWidth - 1, 0, 1, ScreenHeight, Colour('z'));
    return canvas;
}

CCanvas CTitlePainter::PaintPageEdge() const
{
    // The strip copies the page's top rows so its sides match the page, then adds lines along its
    // top and bottom.
    const CCanvas page = PaintPage();
    CCanvas edge(ScreenWidth, PageEdgeHeight);
    for (int y = 0; y < PageEdgeHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            edge.Set(x, y, page.At(x, y));
    edge.FillRect(0, 0, ScreenWidth, 1, Colour('z'));
    edge.FillRect(0, PageEdgeHeight - 1, ScreenWidth, 1, Colour('z'));
    return edge;
}

CCanvas CTitlePainter::PaintIcon() const
{
    constexpr int Size = 16;
    CCanvas canvas(Size, Size);
    // A disc of deep blue with a navy rim, centred between the middle pixels.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            // Offsets are doubled and measured from the point between the middle pixels. Columns 0
            // and 15 give -15 and 15, which keeps the disc symmetric.
            const int dx = 2 * x + 1 - Size;
            const int dy = 2 * y + 1 - Size;
            const int distance = dx * dx + dy * dy;
            // The disc is radius 8 pixels, or 256 in doubled units squared, and anything beyond
            // 169 forms the rim. Corner (0, 0) gives 450 and stays transparent.
            if (distance <= Size * Size)
                canvas.Set(x, y, distance > (Size - 3) * (Size - 3) ? Colour('N') : Colour('B'));
        }
    // Drawn last, so the sprite sits over the disc.
    canvas.Draw(Sprite("hero_down"), 0, 0);
    return canvas;
}

} // namespace TitleArt
