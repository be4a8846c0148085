/*
 * Implements the one-time setter for an instruction's source position.
 */
#include "qbasic/Program/Instructions/CInstruction.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

void CInstruction::SetSourceInfo(std::int32_t aLine, std::int32_t aPos)
{
    // A second call is refused, so a statement's position cannot be overwritten once set.
    Util::Require(!mSourceInfoSet, "the source position is set once");
    Util::Require(aLine >= 0 && aPos >= 0, "source positions are not negative");
    mLine = aLine;
    mPos = aPos;
    mSourceInfoSet = true;
}

} // namespace QBasic::Program
