#include "qbasic/Interpreter/CExpressionInterpreter.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CExpressionSteps.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CUserFunctionUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "util/Contracts.h"

#include <span>

namespace QBasic::Interpreter
{

using Program::CValue;

void CExpressionInterpreter::Start(const Program::CExpression& aExpression)
{
    mDepth = 0;
    mTop = 0;
    Push(aExpression);
}

void CExpressionInterpreter::Push(const Program::CExpression& aExpression)
{
    if (mDepth == mStacks.size())
    {
        mStacks.emplace_back();
    }
    CStack& stack = mStacks[mDepth++];
    stack.mExpression = &aExpression;
    stack.mUnitIndex = static_cast<std::int32_t>(aExpression.Units().size()) - 1;
    stack.mUnitBase = mTop;
    stack.mFunctionGetResult = false;
}

bool CExpressionInterpreter::Execute(CInterpreter& aCore)
{
    Util::Require(mDepth > 0, "an expression to evaluate");
    while (true)
    {
        bool nested = false;
        while (!nested && mStacks[mDepth - 1].mUnitIndex >= 0)
        {
            if (!ProcessUnit(aCore, nested))
            {
                return false;
            }
        }
        if (nested)
        {
            continue;
        }
        // The finished expression's value is on top, where the stack below collects it.
        if (!CExpressionSteps::Finish(aCore, *mStacks[mDepth - 1].mExpression, mValues[mTop - 1]))
        {
            return false;
        }
        if (--mDepth == 0)
        {
            return true;
        }
    }
}

bool CExpressionInterpreter::Collect(CInterpreter& aCore, const std::vector<Program::CExpressionPtr>& aExpressions,
                                     bool& aNested)
{
    for (std::size_t index = mTop - mStacks[mDepth - 1].mUnitBase; index < aExpressions.size(); ++index)
    {
        const Program::CExpression& expression = *aExpressions[index];
        if (expression.CanSuspend())
        {
            Push(expression);
            aNested = true;
            return false;
        }
        // Nothing to resume inside: evaluated in one go, in the same order and with the same
        // errors, and collected as if it had been pushed and finished.
        if (!aCore.EvaluateStraight(expression, PushSlot()))
        {
            return false;
        }
    }
    return true;
}

bool CExpressionInterpreter::ProcessUnit(CInterpreter& aCore, bool& aNested)
{
    CStack& stack = mStacks[mDepth - 1];
    const Program::CUnit& unit = *stack.mExpression->Units()[static_cast<std::size_t>(stack.mUnitIndex)];
    const std::size_t base = stack.mUnitBase;
    // Each case casts the unit to the kind the switch has just read from it. Collect may
    // push a stack, after which `stack` is not to be touched: the unit goes on once the
    // pushed expression has finished (true with aNested set).
    switch (unit.UnitType())
    {
    case Program::EUnitType::Value:
        PushSlot() = static_cast<const Program::CValueUnit&>(unit).Value();
        break;
    case Program::EUnitType::Variable:
    {
        const auto& variable = static_cast<const Program::CVariableUnit&>(unit);
        if (!Collect(aCore, variable.Subscripts(), aNested))
        {
            return aNested;
        }
        // The value takes the place of the first subscript (a slot that exists, so taking it
        // moves nothing under the span), or the next free slot when there is none.
        const std::span<const CValue> subscripts(mValues.data() + base, mTop - base);
        mTop = base;
        if (!CExpressionSteps::Variable(aCore, variable, subscripts, PushSlot()))
        {
            return false;
        }
        break;
    }
    case Program::EUnitType::BinaryOperator:
    {
        // The left operand is on top; the result takes the right operand's place.
        CValue& right = mValues[mTop - 2];
        if (!CExpressionSteps::Binary(aCore, static_cast<const Program::CBinaryOperatorUnit&>(unit),
                                      mValues[mTop - 1], right, right))
        {
            return false;
        }
        --mTop;
        break;
    }
    case Program::EUnitType::UnaryOperator:
    {
        CValue& operand = mValues[mTop - 1];
        CValue result =
            CExpressionSteps::Unary(aCore, static_cast<const Program::CUnaryOperatorUnit&>(unit), operand);
        if (result.IsNull())
        {
            return false;
        }
        operand = std::move(result);
        break;
    }
    case Program::EUnitType::BuiltinFunction:
    {
        const auto& function = static_cast<const Program::CBuiltinFunctionUnit&>(unit);
        if (!Collect(aCore, function.Arguments(), aNested))
        {
            return aNested;
        }
        // A built-in that stops (INKEY$ without a key) keeps its arguments on the stack and
        // is called again with them on resumption.
        CValue result;
        if (!aCore.GetEvaluator().BuiltinFunction(
                function.Function(), std::span<const CValue>(mValues.data() + base, mTop - base), result) ||
            result.IsNull())
        {
            return false;
        }
        mTop = base;
        PushSlot() = std::move(result);
        break;
    }
    case Program::EUnitType::UserFunction:
    {
        if (stack.mFunctionGetResult)
        {
            stack.mFunctionGetResult = false;
            PushSlot() = aCore.GetFunctionResult();
            break;
        }
        const auto& function = static_cast<const Program::CUserFunctionUnit&>(unit);
        if (!Collect(aCore, function.Arguments(), aNested))
        {
            return aNested;
        }
        // The core binds the arguments into the FUNCTION's frame and pushes it; this unit
        // fetches the result on resumption.
        aCore.CallProcedure(function.ProcedureIndex(), std::span<const CValue>(mValues.data() + base, mTop - base));
        mTop = base;
        stack.mFunctionGetResult = true;
        return false;
    }
    }
    NextUnit();
    return true;
}

const CValue& CExpressionInterpreter::GetResult() const
{
    Util::Require(mDepth == 0 && mTop == 1 && !mValues.front().IsNull(), "a completed evaluation");
    return mValues.front();
}

} // namespace QBasic::Interpreter
