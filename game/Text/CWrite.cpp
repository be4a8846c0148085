/*
 * Stores one styled run; a CText whose size was never set passes 0, which fails the size check, as
 * does an empty text.
 */
#include "game/Text/CWrite.h"

#include "util/Contracts.h"

namespace Text
{

CWrite::CWrite(Kestrel::IFont& aFont, std::int32_t aFontSize, const Kestrel::CColour& aColour, float aAlpha,
               std::string aText)
    : mFont(&aFont)
    , mFontSize(aFontSize)
    , mColour(aColour)
    , mAlpha(aAlpha)
    , mText(std::move(aText))
{
    Util::Require(mFontSize >= 2, "a text run needs a font size");
    Util::Require(!mText.empty(), "a text run needs text");
}

} // namespace Text
