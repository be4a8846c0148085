/*
 * Keeps a running count of the array slots taken, against Limits::MaxArraySlots: Take refuses
 * without changing the count, and Give may return only slots that were taken.
 */
#include "qbasic/Interpreter/CArrayBudget.h"

#include "qbasic/Program/Limits.h"
#include "util/Contracts.h"

namespace QBasic::Interpreter
{

bool CArrayBudget::Take(std::int64_t aSlots)
{
    Util::Require(aSlots >= 0, "a number of slots");
    // Compared against the room left rather than summed, so mTaken + aSlots can never overflow.
    if (aSlots > Program::Limits::MaxArraySlots - mTaken)
    {
        return false;
    }
    mTaken += aSlots;
    return true;
}

void CArrayBudget::Give(std::int64_t aSlots)
{
    Util::Require(aSlots >= 0 && aSlots <= mTaken, "only slots that were taken are given back");
    mTaken -= aSlots;
}

} // namespace QBasic::Interpreter
