/*
 * Out-of-line actions of CExpressionSteps: building the Reference or ArrayReference for a
 * designating variable unit, applying a unary operator, and converting a finished value to its
 * compiled type.
 */
#include "qbasic/Interpreter/CExpressionSteps.h"

#include "qbasic/Interpreter/CEvaluator.h"

namespace QBasic::Interpreter
{

using Program::CValue;

void CExpressionSteps::Designate(CInterpreter& aCore, const Program::CVariableUnit& aUnit,
                                 std::span<const CValue> aSubscripts, CValue& aResult)
{
    // A whole-array reference takes no subscripts; only an element or scalar reference turns its
    // subscript values into numbers.
    if (aUnit.IsArrayReference())
    {
        aResult = CValue::ArrayReference(aCore.TakeArrayReference(aUnit.Name(), aUnit.Type()));
        return;
    }
    CSubscripts numbers;
    aResult = CValue::Reference(aCore.TakeReference(aUnit.Name(), Subscripts(aSubscripts, numbers),
                                                    aUnit.RecordOffset(), aUnit.TargetType()));
}

CValue CExpressionSteps::Unary(CInterpreter& aCore, const Program::CUnaryOperatorUnit& aUnit,
                               const CValue& aOperand)
{
    std::optional<CValue> result = aCore.GetEvaluator().UnaryOperator(aUnit.Operator(), aOperand);
    // An error yields a default CValue, the null value that callers check for after the evaluator
    // has reported.
    return result ? std::move(*result) : CValue();
}

bool CExpressionSteps::Convert(CInterpreter& aCore, const Program::CExpression& aExpression, CValue& aValue)
{
    std::optional<CValue> converted = aCore.GetEvaluator().ConvertTo(aExpression.ResultType(), aValue);
    if (!converted)
    {
        return false;
    }
    // When the conversion fails, aValue is left as it was and the error is already reported.
    aValue = std::move(*converted);
    return true;
}

} // namespace QBasic::Interpreter
