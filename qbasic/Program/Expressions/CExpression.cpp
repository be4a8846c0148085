#include "qbasic/Program/Expressions/CExpression.h"

#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

namespace
{

// Whether the value of an expression whose first unit is aFirst has the type aResultType
// without converting: a constant of that type, or a binary operator, whose result has
// the type it was compiled to.
bool ValueHasType(const CUnit& aFirst, EPrimitiveType aResultType)
{
    switch (aFirst.UnitType())
    {
    case EUnitType::Value:
        return aFirst.AsValue().Value().Type() == aResultType;
    case EUnitType::BinaryOperator:
        return aFirst.AsBinaryOperator().ResultType() == aResultType;
    default:
        return false;
    }
}

} // namespace

CExpression::CExpression(std::vector<CUnitPtr> aUnits, EPrimitiveType aResultType)
    : mUnits(std::move(aUnits)), mResultType(aResultType)
{
    Util::Require(!mUnits.empty(), "an expression has at least one unit");
    for (const CUnitPtr& unit : mUnits)
    {
        Util::Require(unit != nullptr, "expression units are present");
    }
    // Prefix order read from the last unit puts every operand before its operator. The nested
    // expressions are complete already, so their own orders are copied in.
    const auto appendNested = [this](const std::vector<std::shared_ptr<const CExpression>>& aNested)
    {
        for (const auto& expression : aNested)
        {
            const auto& order = expression->EvaluationOrder();
            mEvaluationOrder.insert(mEvaluationOrder.end(), order.begin(), order.end());
        }
    };
    for (auto unit = mUnits.rbegin(); unit != mUnits.rend(); ++unit)
    {
        switch ((*unit)->UnitType())
        {
        case EUnitType::Variable:
            appendNested((*unit)->AsVariable().Subscripts());
            break;
        case EUnitType::BuiltinFunction:
        case EUnitType::UserFunction:
            appendNested((*unit)->AsFunction().Arguments());
            break;
        default:
            break;
        }
        mEvaluationOrder.push_back({unit->get(), nullptr});
    }
    for (const SEvaluationStep& step : mEvaluationOrder)
    {
        if (step.mUnit == nullptr)
        {
            continue;
        }
        const EUnitType type = step.mUnit->UnitType();
        mCanSuspend = mCanSuspend || type == EUnitType::UserFunction ||
                      (type == EUnitType::BuiltinFunction &&
                       step.mUnit->AsBuiltinFunction().Function() == EBuiltinFunction::InKey);
    }
    // The end step converts the value; it is left out where there is nothing to convert.
    if (!ValueHasType(*mUnits.front(), mResultType))
    {
        mEvaluationOrder.push_back({nullptr, this});
    }
}

const CValue* CExpression::Value() const
{
    if (mUnits.size() != 1 || mUnits.front()->UnitType() != EUnitType::Value)
    {
        return nullptr;
    }
    return &mUnits.front()->AsValue().Value();
}

} // namespace QBasic::Program
