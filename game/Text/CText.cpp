/*
 * Turns a CText's runs into scene sprites. Write stores styled runs, and Layout hands them once to
 * the CProcessor, with window values converted to 26.6 and flipped into layout space, then caches
 * the fragments. End rasterises each fragment with FreeType into its own texture and sprite. The
 * cached layout is kept after End, so Write refuses further runs once NumFragments or End has run.
 */
#include "game/Text/CText.h"

#include "engine/Kestrel/IFont.h"
#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/ITexture.h"
#include "engine/Kestrel/ITextureModule.h"
#include "game/Render/CScene.h"
#include "game/Render/TextureSampling.h"
#include "game/Text/Utf8.h"
#include "util/Contracts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <limits>

namespace Text
{

namespace
{

// Division rounding up, for the right and bottom edges of a bounding box.
std::int32_t CeilingDiv64(std::int32_t aValue)
{
    // C++ division truncates toward zero, which is the ceiling for negatives: 65 gives 2 and -65
    // gives -1.
    return aValue >= 0 ? (aValue + 63) / 64 : aValue / 64;
}

// A colour channel scaled by a glyph's coverage, in whole numbers so that white
// text gets exactly its coverage in every channel.
std::uint32_t Channel(float aChannel, std::uint8_t aCoverage)
{
    // For example, a full channel at coverage 200 gives 255 × 200 / 255 = 200, and 0.5 gives 127 ×
    // 200 / 255 = 99.
    return static_cast<std::uint32_t>(aChannel * 255.0f) * aCoverage / 255u;
}

void CheckFreeType(FT_Error aError, const char* aWhat)
{
    Util::Require(aError == 0, aWhat);
}

} // namespace

CText::CText(Kestrel::IKestrel& aKestrel, std::unique_ptr<CProcessor> aProcessor, Render::CScene& aScene,
             std::int32_t aWindowYSize, std::int32_t aOriginX, std::int32_t aOriginY, std::int32_t aXSize,
             float aXAlign, std::int32_t aLineSpacing, float aYAlign)
    : mKestrel(aKestrel)
    , mProcessor(std::move(aProcessor))
    , mScene(aScene)
    , mWindowYSize(aWindowYSize)
    , mOriginX(aOriginX)
    , mOriginY(aOriginY)
    , mXSize(aXSize)
    , mXAlign(aXAlign)
    , mLineSpacing(aLineSpacing)
    , mYAlign(aYAlign)
{
}

void CText::SetFont(Kestrel::IFont& aFont, std::int32_t aSize)
{
    mFont = &aFont;
    if (aSize != 0)
    {
        mFontSize = aSize;
    }
}

void CText::SetColour(const Kestrel::CColour& aColour)
{
    mColour = aColour;
}

void CText::SetAlpha(float aAlpha)
{
    mAlpha = aAlpha;
}

void CText::Write(const std::string& aText)
{
    Util::Require(mFont != nullptr, "a font is set before writing");
    Util::Require(!mFragments, "a text block is written before it ends");
    // The size is kept in pixels and converted per run; a size that was never set stays 0, which
    // CWrite refuses.
    mWrites.emplace_back(*mFont, ToFTSize(mFontSize), mColour, mAlpha, aText);
}

std::size_t CText::NumFragments()
{
    return Layout().size();
}

const std::vector<CTextFragment>& CText::Layout()
{
    if (!mFragments)
    {
        // The -1 marker is passed through unscaled, because only that value turns wrapping off in
        // CProcessor.
        const std::int32_t xSize = mXSize == -1 ? -1 : ToFTSize(mXSize);
        mFragments = mProcessor->Process(ToFTX(mOriginX), ToFTY(mOriginY), xSize, mXAlign, ToFTSize(mLineSpacing),
                                         mYAlign, mWrites);
    }
    return *mFragments;
}

void CText::End()
{
    std::int32_t ySize = 0;
    End(ySize);
}

void CText::End(std::int32_t& aYSize)
{
    // The extremes let the first fragment set both bounds; with no fragments, as for a block that
    // is only a line feed, bottom stays below top and the height is 0.
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    for (const CTextFragment& fragment : Layout())
    {
        Rasterise(fragment, top, bottom);
    }
    aYSize = bottom > top ? bottom - top : 0;
    mWrites.clear();
}

void CText::PixelBoundBox(std::int32_t aX, std::int32_t aY, std::int32_t aXSize, std::int32_t aYSize,
                          std::int32_t& aLeft, std::int32_t& aTop, std::int32_t& aWidth, std::int32_t& aHeight) const
{
    aLeft = aX / 64;
    // With a window 480 high, aY 6432 and aYSize 1024, the top edge 30720 - 7456 = 23264 truncates
    // to row 363 and the bottom 24288 rounds up to 380, for a height of 17.
    aTop = (mWindowYSize * 64 - (aY + aYSize)) / 64;
    aWidth = CeilingDiv64(aX + aXSize) - aLeft;
    aHeight = CeilingDiv64(mWindowYSize * 64 - aY) - aTop;
}

void CText::Rasterise(const CTextFragment& aFragment, std::int32_t& aTop, std::int32_t& aBottom)
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    PixelBoundBox(aFragment.X(), aFragment.Y(), aFragment.XSize(), aFragment.YSize(), left, top, width, height);
    // A fragment under one pixel still gets a 1 × 1 texture.
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);

    FT_Face face = aFragment.Font().Face();
    // FreeType reads the size as 26.6 points and a resolution of 0 as 72 dpi, so the size is in
    // pixels.
    CheckFreeType(FT_Set_Char_Size(face, 0, aFragment.FontSize(), 0, 0), "the font takes the fragment's size");
    FT_Vector pen{aFragment.X(), aFragment.BaselineY()};
    const Kestrel::CColour& colour = aFragment.Colour();
    const std::string& text = aFragment.Text();
    for (std::size_t index = 0; index < text.size();)
    {
        const char32_t character = NextCharacter(text, index);
        // The pen becomes the glyph's translation, so bitmap_left and bitmap_top come out in whole
        // layout pixels, y up.
        FT_Set_Transform(face, nullptr, &pen);
        CheckFreeType(FT_Load_Char(face, character, FT_LOAD_RENDER), "a glyph renders");
        FT_GlyphSlot slot = face->glyph;
        pen.x += slot->advance.x;
        pen.y += slot->advance.y;
        FT_Glyph glyph = nullptr;
        CheckFreeType(FT_Get_Glyph(slot, &glyph), "a rendered glyph can be taken");
        Util::Require(glyph->format == FT_GLYPH_FORMAT_BITMAP, "a rendered glyph is a bitmap");
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
        {
            // Rows flip from layout's y up to window rows and are then made relative to this
            // texture; coverage outside the fragment's box is dropped.
            const std::int32_t targetRow = mWindowYSize - slot->bitmap_top + static_cast<std::int32_t>(row) - top;
            for (unsigned column = 0; column < bitmap.width; ++column)
            {
                const std::int32_t targetColumn = slot->bitmap_left + static_cast<std::int32_t>(column) - left;
                if (targetRow < 0 || targetRow >= height || targetColumn < 0 || targetColumn >= width)
                {
                    continue;
                }
                const std::uint8_t coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                // Coverage becomes the top byte, above blue, green and red each scaled by it;
                // where glyph bitmaps overlap, the later glyph's value replaces the earlier one.
                pixels[static_cast<std::size_t>(targetRow * width + targetColumn)] =
                    static_cast<std::uint32_t>(coverage) << 24 | Channel(colour.B, coverage) << 16 |
                    Channel(colour.G, coverage) << 8 | Channel(colour.R, coverage);
            }
        }
        FT_Done_Glyph(glyph);
    }

    // Each fragment gets its own texture and sprite at its window-pixel box, and the block's
    // vertical extent grows to include it.
    Kestrel::ITexture& texture = mKestrel.Textures().CreateTexture(pixels, width, height);
    Render::SetSampling(texture, Render::ESampling::Linear);
    const std::uint32_t sprite = mScene.CreateSprite();
    mScene.SetSprite(sprite, left, top, width, height, texture);
    aTop = std::min(aTop, top);
    aBottom = std::max(aBottom, top + height);
}

} // namespace Text
