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
    if (!Push(aCore, aExpression))
    {
        return false;
    }
    aResult = std::move(mOperands[0]);
    return true;
}

bool CStraightEvaluator::Push(CInterpreter& aCore, const Program::CExpression& aExpression)
{
    // Each case casts the unit to the kind the switch has just read from it.
    const auto& units = aExpression.Units();
    // A plain variable, the commonest expression (every scalar assignment target, most
    // subscripts), needs no walk over the units.
    if (units.size() == 1 && units.front()->UnitType() == Program::EUnitType::Variable &&
        static_cast<const Program::CVariableUnit&>(*units.front()).Subscripts().empty())
    {
        CValue& slot = PushSlot();
        return CExpressionSteps::Variable(aCore, static_cast<const Program::CVariableUnit&>(*units.front()),
                                          {}, slot) &&
               CExpressionSteps::Finish(aCore, aExpression, slot);
    }
    // Prefix order evaluated from the last unit: an operator finds its left operand on top.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
    {
        switch ((*unit)->UnitType())
        {
        case Program::EUnitType::Value:
            PushSlot() = static_cast<const Program::CValueUnit&>(**unit).Value();
            break;
        case Program::EUnitType::Variable:
        {
            const auto& variable = static_cast<const Program::CVariableUnit&>(**unit);
            const std::size_t first = mTop;
            for (const auto& subscript : variable.Subscripts())
            {
                if (!Push(aCore, *subscript))
                {
                    return false;
                }
            }
            // The value takes the place of the first subscript (a slot that exists, so taking
            // it moves nothing under the span), or the next free slot when there is none.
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
            if (!CExpressionSteps::Binary(aCore, static_cast<const Program::CBinaryOperatorUnit&>(**unit),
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
                aCore, static_cast<const Program::CUnaryOperatorUnit&>(**unit), operand);
            if (result.IsNull())
            {
                return false;
            }
            operand = std::move(result);
            break;
        }
        case Program::EUnitType::BuiltinFunction:
        {
            const auto& function = static_cast<const Program::CBuiltinFunctionUnit&>(**unit);
            const std::size_t first = mTop;
            for (const auto& argument : function.Arguments())
            {
                if (!Push(aCore, *argument))
                {
                    return false;
                }
            }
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
    return CExpressionSteps::Finish(aCore, aExpression, mOperands[mTop - 1]);
}

} // namespace QBasic::Interpreter
