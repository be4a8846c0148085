/*
 * Builds a piece of a CWrite run's text. The piece starts empty, with its end index equal to its
 * start, and the start must fall inside the run's text, so an empty run can hold no piece.
 */
#include "game/Text/CIntermediate.h"

#include "game/Text/CWrite.h"
#include "util/Contracts.h"

namespace Text
{

CIntermediate::CIntermediate(std::int32_t aLine, std::int32_t aX, const CWrite& aWrite, std::size_t aTextStartIndex)
    : Line(aLine)
    , X(aX)
    , Write(&aWrite)
    , TextStartIndex(aTextStartIndex)
    , TextEndIndex(aTextStartIndex)
{
    Util::Require(aTextStartIndex < aWrite.Text().size(), "a piece starts inside its run");
}

} // namespace Text
