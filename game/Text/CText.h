#pragma once

#include "engine/Kestrel/CColour.h"
#include "game/Text/CProcessor.h"
#include "game/Text/CTextFragment.h"
#include "game/Text/CWrite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrel
{
class IFont;
class IKestrel;
} // namespace Kestrel

namespace Render
{
class CScene;
}

namespace Text
{

// One block of styled text: set a style, Write runs, then End lays them out and
// adds one sprite per fragment to the scene. Callers give window pixels (origin
// top-left, y down); layout works in 26.6 with the origin bottom-left, y up.
class CText
{
public:
    // aXSize is the wrap width in pixels or -1; aXAlign and aYAlign as in CProcessor.
    CText(Kestrel::IKestrel& aKestrel, std::unique_ptr<CProcessor> aProcessor, Render::CScene& aScene,
          std::int32_t aWindowYSize, std::int32_t aOriginX, std::int32_t aOriginY, std::int32_t aXSize,
          float aXAlign, std::int32_t aLineSpacing, float aYAlign);

    // aSize 0 keeps the current size.
    void SetFont(Kestrel::IFont& aFont, std::int32_t aSize);
    void SetColour(const Kestrel::CColour& aColour);
    void SetAlpha(float aAlpha);
    // Appends a non-empty run in the current style; nothing is laid out yet.
    void Write(const std::string& aText);
    // Lays out the runs once (End uses the same result): how many sprites End adds.
    std::size_t NumFragments();
    // Lays out and rasterises the runs into sprites of the scene.
    void End();
    // As End, and aYSize gets the block's height in pixels.
    void End(std::int32_t& aYSize);

    // The window-pixel rectangle that covers a fragment: whole pixels, rounded outwards.
    void PixelBoundBox(std::int32_t aX, std::int32_t aY, std::int32_t aXSize, std::int32_t aYSize,
                       std::int32_t& aLeft, std::int32_t& aTop, std::int32_t& aWidth, std::int32_t& aHeight) const;
    std::int32_t ToFTX(std::int32_t aX) const { return aX * 64; }
    std::int32_t ToFTY(std::int32_t aY) const { return (mWindowYSize - aY) * 64; }
    std::int32_t ToFTSize(std::int32_t aSize) const { return aSize * 64; }
    std::int32_t ToWindowX(std::int32_t aX) const { return aX / 64; }
    std::int32_t ToWindowY(std::int32_t aY) const { return mWindowYSize - aY / 64; }
    std::int32_t ToWindowSize(std::int32_t aSize) const { return aSize / 64; }

private:
    const std::vector<CTextFragment>& Layout();
    void Rasterise(const CTextFragment& aFragment, std::int32_t& aTop, std::int32_t& aBottom);

    Kestrel::IKestrel& mKestrel;
    std::unique_ptr<CProcessor> mProcessor;
    Render::CScene& mScene;
    std::int32_t mWindowYSize;          // window height, for the y flip
    std::int32_t mOriginX;
    std::int32_t mOriginY;
    std::int32_t mXSize;                // wrap width; -1 = no wrapping
    float mXAlign;
    std::int32_t mLineSpacing;          // extra pixels between lines
    float mYAlign;
    Kestrel::IFont* mFont = nullptr;    // current font, owned by the font module
    std::int32_t mFontSize = 0;         // current size in pixels
    Kestrel::CColour mColour{1.0f, 1.0f, 1.0f};
    float mAlpha = 1.0f;
    std::vector<CWrite> mWrites;
    std::optional<std::vector<CTextFragment>> mFragments; // the layout, once made
};

} // namespace Text
