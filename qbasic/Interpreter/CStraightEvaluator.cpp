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

CValue CStraightEvaluator::Evaluate(CInterpreter& aCore, const Program::CExpression& aExpression)
{
    mOperands.clear();
    if (!Push(aCore, aExpression))
    {
        return CValue();
    }
    return std::move(mOperands.back());
}

bool CStraightEvaluator::Push(CInterpreter& aCore, const Program::CExpression& aExpression)
{
    const auto& units = aExpression.Units();
    // Prefix order evaluated from the last unit: an operator finds its left operand on top.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
    {
        CValue result;
        switch ((*unit)->UnitType())
        {
        case Program::EUnitType::Value:
            mOperands.push_back((*unit)->AsValue().Value());
            continue;
        case Program::EUnitType::Variable:
        {
            const Program::CVariableUnit& variable = (*unit)->AsVariable();
            const std::size_t first = mOperands.size();
            for (const auto& subscript : variable.Subscripts())
            {
                if (!Push(aCore, *subscript))
                {
                    return false;
                }
            }
            result = CExpressionSteps::Variable(aCore, variable, std::span(mOperands).subspan(first));
            mOperands.resize(first);
            break;
        }
        case Program::EUnitType::BinaryOperator:
        {
            // The left operand is on top; the result takes the right operand's place.
            const std::size_t top = mOperands.size() - 1;
            result = CExpressionSteps::Binary(aCore, (*unit)->AsBinaryOperator(), mOperands[top], mOperands[top - 1]);
            mOperands.pop_back();
            if (result.IsNull())
            {
                return false;
            }
            mOperands.back() = std::move(result);
            continue;
        }
        case Program::EUnitType::UnaryOperator:
            result = CExpressionSteps::Unary(aCore, (*unit)->AsUnaryOperator(), mOperands.back());
            if (result.IsNull())
            {
                return false;
            }
            mOperands.back() = std::move(result);
            continue;
        case Program::EUnitType::BuiltinFunction:
        {
            const Program::CBuiltinFunctionUnit& function = (*unit)->AsBuiltinFunction();
            const std::size_t first = mOperands.size();
            for (const auto& argument : function.Arguments())
            {
                if (!Push(aCore, *argument))
                {
                    return false;
                }
            }
            if (!aCore.GetEvaluator().BuiltinFunction(function.Function(),
                                                       std::span(mOperands).subspan(first), result))
            {
                return false;
            }
            mOperands.resize(first);
            break;
        }
        case Program::EUnitType::UserFunction:
            Util::FailContract("a straight evaluation calls no FUNCTION", std::source_location::current());
        }
        if (result.IsNull())
        {
            return false;
        }
        mOperands.push_back(std::move(result));
    }
    CValue value = CExpressionSteps::Finish(aCore, aExpression, std::move(mOperands.back()));
    if (value.IsNull())
    {
        return false;
    }
    mOperands.back() = std::move(value);
    return true;
}

} // namespace QBasic::Interpreter
