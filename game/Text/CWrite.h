#pragma once

#include "engine/Kestrel/CColour.h"

#include <cstdint>
#include <string>

namespace Kestrel
{
class IFont;
}

namespace Text
{

// One run of text in one style, as written to a CText.
class CWrite
{
public:
    // aFontSize is in 26.6 and at least 2; aText is non-empty UTF-8.
    CWrite(Kestrel::IFont& aFont, std::int32_t aFontSize, const Kestrel::CColour& aColour, float aAlpha,
           std::string aText);

    Kestrel::IFont& Font() const { return *mFont; }
    std::int32_t FontSize() const { return mFontSize; }
    const Kestrel::CColour& Colour() const { return mColour; }
    float Alpha() const { return mAlpha; }
    const std::string& Text() const { return mText; }

private:
    Kestrel::IFont* mFont;      // owned by the font module
    std::int32_t mFontSize;     // 26.6
    Kestrel::CColour mColour;
    float mAlpha;               // carried along; the rasteriser draws opaque coverage
    std::string mText;
};

} // namespace Text
