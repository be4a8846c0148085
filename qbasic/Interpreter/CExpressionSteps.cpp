#include "qbasic/Interpreter/CExpressionSteps.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Interpreter/CQuickOperators.h"
#include "qbasic/Program/CReference.h"

#include <array>

namespace QBasic::Interpreter
{

using Program::CValue;
using Program::EPrimitiveType;

bool CExpressionSteps::Variable(CInterpreter& aCore, const Program::CVariableUnit& aUnit,
                                std::span<const CValue> aSubscripts, CValue& aResult)
{
    if (aUnit.IsArrayReference())
    {
        aResult = CValue::ArrayReference(aCore.TakeArrayReference(aUnit.Name(), aUnit.Type()));
        return true;
    }
    // The parser allows at most CReference::MaxSubscripts dimensions.
    std::array<std::int32_t, Program::CReference::MaxSubscripts> subscripts;
    for (std::size_t index = 0; index < aSubscripts.size(); ++index)
    {
        subscripts[index] = aSubscripts[index].IntegralValue();
    }
    const std::span<const std::int32_t> given(subscripts.data(), aSubscripts.size());
    if (aUnit.IsReference())
    {
        aResult = CValue::Reference(
            aCore.TakeReference(aUnit.Name(), given, aUnit.RecordOffset(), aUnit.TargetType()));
        return true;
    }
    // A value is read straight from its slot: no reference is built for it.
    const CValue* slot = aCore.FindValue(aUnit.Name(), given, aUnit.RecordOffset());
    if (slot == nullptr)
    {
        return false;
    }
    aResult = *slot;
    return true;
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

bool CExpressionSteps::Finish(CInterpreter& aCore, const Program::CExpression& aExpression, CValue& aValue)
{
    const EPrimitiveType type = aValue.Type();
    if (type == aExpression.ResultType() || type == EPrimitiveType::Reference ||
        type == EPrimitiveType::ArrayReference)
    {
        return true;
    }
    std::optional<CValue> converted = aCore.GetEvaluator().ConvertTo(aExpression.ResultType(), aValue);
    if (!converted)
    {
        return false;
    }
    aValue = std::move(*converted);
    return true;
}

} // namespace QBasic::Interpreter
