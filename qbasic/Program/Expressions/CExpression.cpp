/*
 * Checks a compiled expression's units when it is constructed and recognises the case where the
 * whole expression is one constant.
 */
#include "qbasic/Program/Expressions/CExpression.h"

#include "qbasic/Program/Expressions/CValueUnit.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

CExpression::CExpression(std::vector<CUnitPtr> aUnits, EPrimitiveType aResultType)
    : mUnits(std::move(aUnits)), mResultType(aResultType)
{
    Util::Require(!mUnits.empty(), "an expression has at least one unit");
    for (const CUnitPtr& unit : mUnits)
    {
        Util::Require(unit != nullptr, "expression units are present");
    }
}

const CValue* CExpression::Value() const
{
    // A constant inside a larger expression, such as the 2 in [Add, A, 2], gives null.
    if (mUnits.size() != 1 || mUnits.front()->UnitType() != EUnitType::Value)
    {
        return nullptr;
    }
    return &mUnits.front()->AsValue().Value();
}

} // namespace QBasic::Program
