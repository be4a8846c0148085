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

bool CStraightEvaluator::Evaluate(CInterpreter& aCore, const Program::CExpression& aExpression, CValue& aResult)
{
    mOperands.clear();
    if (!Push(aCore, aExpression))
    {
        return false;
    }
    aResult = std::move(mOperands.back());
    return true;
}

void CStraightEvaluator::DropFrom(std::size_t aFirst)
{
    // pop_back, unlike a shrinking resize, stays inline.
    while (mOperands.size() > aFirst)
    {
        mOperands.pop_back();
    }
}

bool CStraightEvaluator::Push(CInterpreter& aCore, const Program::CExpression& aExpression)
{
    // Each case casts the unit to the kind the switch has just read from it.
    const auto& units = aExpression.Units();
    // Prefix order evaluated from the last unit: an operator finds its left operand on top.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
    {
        switch ((*unit)->UnitType())
        {
        case Program::EUnitType::Value:
            mOperands.push_back(static_cast<const Program::CValueUnit&>(**unit).Value());
            break;
        case Program::EUnitType::Variable:
        {
            const auto& variable = static_cast<const Program::CVariableUnit&>(**unit);
            const std::size_t first = mOperands.size();
            for (const auto& subscript : variable.Subscripts())
            {
                if (!Push(aCore, *subscript))
                {
                    return false;
                }
            }
            CValue result = CExpressionSteps::Variable(aCore, variable, std::span(mOperands).subspan(first));
            if (result.IsNull())
            {
                return false;
            }
            DropFrom(first);
            mOperands.push_back(std::move(result));
            break;
        }
        case Program::EUnitType::BinaryOperator:
        {
            // The left operand is on top; the result takes the right operand's place.
            const std::size_t top = mOperands.size() - 1;
            CValue result = CExpressionSteps::Binary(
                aCore, static_cast<const Program::CBinaryOperatorUnit&>(**unit), mOperands[top], mOperands[top - 1]);
            if (result.IsNull())
            {
                return false;
            }
            mOperands.pop_back();
            mOperands.back() = std::move(result);
            break;
        }
        case Program::EUnitType::UnaryOperator:
        {
            CValue result = CExpressionSteps::Unary(aCore, static_cast<const Program::CUnaryOperatorUnit&>(**unit),
                                                    mOperands.back());
            if (result.IsNull())
            {
                return false;
            }
            mOperands.back() = std::move(result);
            break;
        }
        case Program::EUnitType::BuiltinFunction:
        {
            const auto& function = static_cast<const Program::CBuiltinFunctionUnit&>(**unit);
            const std::size_t first = mOperands.size();
            for (const auto& argument : function.Arguments())
            {
                if (!Push(aCore, *argument))
                {
                    return false;
                }
            }
            CValue result;
            if (!aCore.GetEvaluator().BuiltinFunction(function.Function(), std::span(mOperands).subspan(first),
                                                       result) ||
                result.IsNull())
            {
                return false;
            }
            DropFrom(first);
            mOperands.push_back(std::move(result));
            break;
        }
        case Program::EUnitType::UserFunction:
            Util::FailContract("a straight evaluation calls no FUNCTION", std::source_location::current());
        }
    }
    return CExpressionSteps::Finish(aCore, aExpression, mOperands.back());
}

} // namespace QBasic::Interpreter
