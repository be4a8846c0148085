/*
 * Enforces a branch target's set-once rule: -1 means unset, Set accepts one non-negative index
 * once, and Get refuses an unset target.
 */
#include "qbasic/Program/Instructions/CBranchTarget.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CBranchTarget::CBranchTarget(std::int32_t aInitial) : mTarget(aInitial)
{
    Util::Require(aInitial >= -1, "a branch target is an index or -1");
}

std::int32_t CBranchTarget::Get() const
{
    Util::Require(IsSet(), "the branch target has been set");
    return mTarget;
}

void CBranchTarget::Set(std::int32_t aTarget)
{
    Util::Require(!IsSet(), "a branch target is set once");
    // Refuses -1 here, because storing it would make the target read as unset again.
    Util::Require(aTarget >= 0, "a branch target is an instruction index");
    mTarget = aTarget;
}

} // namespace QBasic::Program
