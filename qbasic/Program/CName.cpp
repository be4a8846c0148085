/*
 * Builds compiled variable names; the constructor rejects a negative slot, and FunctionResult
 * makes a non-shared name at slot 0 flagged as a FUNCTION's result.
 */
#include "qbasic/Program/CName.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CName::CName(CIdentifier aIdentifier, bool aShared, std::int32_t aSlot)
    : mIdentifier(std::move(aIdentifier)), mShared(aShared), mSlot(aSlot)
{
    Util::Require(aSlot >= 0, "a variable slot is not negative");
}

CNamePtr CName::FunctionResult(CIdentifier aFunctionName)
{
    auto name = std::make_shared<CName>(std::move(aFunctionName), false, 0);
    name->mFunctionResult = true;
    return name;
}

} // namespace QBasic::Program
