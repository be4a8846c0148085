#include "qbasic/Interpreter/CExpressionSteps.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CQuickOperators.h"

namespace QBasic::Interpreter
{

using Program::CValue;

void CExpressionSteps::Designate(CInterpreter& aCore, const Program::CVariableUnit& aUnit,
                                 std::span<const CValue> aSubscripts, CValue& aResult)
{
    if (aUnit.IsArrayReference())
    {
        aResult = CValue::ArrayReference(aCore.TakeArrayReference(aUnit.Name(), aUnit.Type()));
        return;
    }
    std::array<std::int32_t, Program::CReference::MaxSubscripts> subscripts;
    aResult = CValue::Reference(aCore.TakeReference(aUnit.Name(), Subscripts(aSubscripts, subscripts),
                                                    aUnit.RecordOffset(), aUnit.TargetType()));
}

bool CExpressionSteps::Binary(CInterpreter& aCore, const Program::CBinaryOperatorUnit& aUnit,
                              const CValue& aLeft, const CValue& aRight, CValue& aResult)
{
    // The quick path first, here as well as inside BinaryOperator: it spares the common case
    // the call and the optional result.
    if (CQuickOperators::Apply(aUnit.Operator(), aUnit.ResultType(), aLeft, aRight, aResult))
    {
        return true;
    }
    std::optional<CValue> result =
        aCore.GetEvaluator().BinaryOperator(aLeft, aRight, aUnit.Operator(), aUnit.ResultType());
    if (!result)
    {
        return false;
    }
    aResult = std::move(*result);
    return true;
}

CValue CExpressionSteps::Unary(CInterpreter& aCore, const Program::CUnaryOperatorUnit& aUnit,
                               const CValue& aOperand)
{
    std::optional<CValue> result = aCore.GetEvaluator().UnaryOperator(aUnit.Operator(), aOperand);
    return result ? std::move(*result) : CValue();
}

bool CExpressionSteps::Convert(CInterpreter& aCore, const Program::CExpression& aExpression, CValue& aValue)
{
    std::optional<CValue> converted = aCore.GetEvaluator().ConvertTo(aExpression.ResultType(), aValue);
    if (!converted)
    {
        return false;
    }
    aValue = std::move(*converted);
    return true;
}

} // namespace QBasic::Interpreter
