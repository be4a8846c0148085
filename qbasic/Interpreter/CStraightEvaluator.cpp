#include "qbasic/Interpreter/CStraightEvaluator.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CExpressionSteps.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "util/Contracts.h"

#include <span>

namespace QBasic::Interpreter
{

using Program::CValue;

bool CStraightEvaluator::Evaluate(CInterpreter& aCore, const Program::CExpression& aExpression,
                                  CValue& aResult)
{
    mTop = 0;
    // Each case casts the unit to the kind the switch has just read from it.
    for (const Program::SEvaluationStep& step : aExpression.EvaluationOrder())
    {
        if (step.mUnit == nullptr)
        {
            if (!CExpressionSteps::Finish(aCore, *step.mFinished, mOperands[mTop - 1]))
            {
                return false;
            }
            continue;
        }
        switch (step.mUnit->UnitType())
        {
        case Program::EUnitType::Value:
            PushSlot() = static_cast<const Program::CValueUnit&>(*step.mUnit).Value();
            break;
        case Program::EUnitType::Variable:
        {
            const auto& variable = static_cast<const Program::CVariableUnit&>(*step.mUnit);
            // The value takes the place of the first subscript (a slot that exists, so taking
            // it moves nothing under the span), or the next free slot when there is none.
            const std::size_t first = mTop - variable.Subscripts().size();
            const std::span<const CValue> subscripts(mOperands.data() + first, mTop - first);
            mTop = first;
            if (!CExpressionSteps::Variable(aCore, variable, subscripts, PushSlot()))
            {
                return false;
            }
            break;
        }
        case Program::EUnitType::BinaryOperator:
        {
            // The left operand is on top; the result takes the right operand's place.
            CValue& right = mOperands[mTop - 2];
            if (!CExpressionSteps::Binary(aCore, static_cast<const Program::CBinaryOperatorUnit&>(*step.mUnit),
                                          mOperands[mTop - 1], right, right))
            {
                return false;
            }
            --mTop;
            break;
        }
        case Program::EUnitType::UnaryOperator:
        {
            CValue& operand = mOperands[mTop - 1];
            CValue result = CExpressionSteps::Unary(
                aCore, static_cast<const Program::CUnaryOperatorUnit&>(*step.mUnit), operand);
            if (result.IsNull())
            {
                return false;
            }
            operand = std::move(result);
            break;
        }
        case Program::EUnitType::BuiltinFunction:
        {
            const auto& function = static_cast<const Program::CBuiltinFunctionUnit&>(*step.mUnit);
            const std::size_t first = mTop - function.Arguments().size();
            CValue result;
            if (!aCore.GetEvaluator().BuiltinFunction(
                    function.Function(), std::span<const CValue>(mOperands.data() + first, mTop - first),
                    result) ||
                result.IsNull())
            {
                return false;
            }
            mTop = first;
            PushSlot() = std::move(result);
            break;
        }
        case Program::EUnitType::UserFunction:
            Util::FailContract("a straight evaluation calls no FUNCTION", std::source_location::current());
        }
    }
    aResult = std::move(mOperands[0]);
    return true;
}

} // namespace QBasic::Interpreter
