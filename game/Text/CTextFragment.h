#pragma once

#include "game/Text/CWrite.h"

#include <cstdint>
#include <string>

namespace Text
{

// One placed piece of a run on one line. Positions and sizes are 26.6 values in
// layout space (origin at the window's bottom-left corner, y up).
class CTextFragment
{
public:
    // aText is the non-empty part of aWrite's text that this piece shows.
    CTextFragment(const CWrite& aWrite, std::string aText, std::int32_t aX, std::int32_t aY,
                  std::int32_t aBaselineY, std::int32_t aXSize, std::int32_t aYSize);

    Kestrel::IFont& Font() const { return *mFont; }
    std::int32_t FontSize() const { return mFontSize; }
    const Kestrel::CColour& Colour() const { return mColour; }
    float Alpha() const { return mAlpha; }
    const std::string& Text() const { return mText; }
    std::int32_t X() const { return mX; }
    std::int32_t Y() const { return mY; }
    std::int32_t BaselineY() const { return mBaselineY; }
    std::int32_t XSize() const { return mXSize; }
    std::int32_t YSize() const { return mYSize; }

private:
    Kestrel::IFont* mFont;
    std::int32_t mFontSize;
    Kestrel::CColour mColour;
    float mAlpha;
    std::string mText;
    std::int32_t mX;         // left edge
    std::int32_t mY;         // bottom edge: the baseline plus the font's (negative) descender
    std::int32_t mBaselineY;
    std::int32_t mXSize;
    std::int32_t mYSize;     // the font's ascender minus its descender
};

} // namespace Text
