/*
 * Captures a run's font, size and colour together with one placed slice of its text; the
 * constructor refuses an empty slice, which Place never passes since it skips empty pieces.
 */
#include "game/Text/CTextFragment.h"

#include "util/Contracts.h"

namespace Text
{

CTextFragment::CTextFragment(const CWrite& aWrite, std::string aText, std::int32_t aX, std::int32_t aY,
                             std::int32_t aBaselineY, std::int32_t aXSize, std::int32_t aYSize)
    : mFont(&aWrite.Font())
    , mFontSize(aWrite.FontSize())
    , mColour(aWrite.Colour())
    , mAlpha(aWrite.Alpha())
    , mText(std::move(aText))
    , mX(aX)
    , mY(aY)
    , mBaselineY(aBaselineY)
    , mXSize(aXSize)
    , mYSize(aYSize)
{
    Util::Require(!mText.empty(), "a text fragment needs text");
}

} // namespace Text
