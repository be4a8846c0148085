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

namespace QBasic::Interpreter
{

using Program::CValue;

void CExpressionInterpreter::Start(const Program::CExpression& aExpression)
{
    mDepth = 0;
    mResult = CValue();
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
    stack.mFunctionGetResult = false;
    stack.mValues.clear();
    stack.mOperands.clear();
}

bool CExpressionInterpreter::Execute(CInterpreter& aCore)
{
    Util::Require(mDepth > 0, "an expression to evaluate");
    while (true)
    {
        CStack& stack = mStacks[mDepth - 1];
        bool nested = false;
        while (!nested && stack.mUnitIndex >= 0)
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
        CValue value = std::move(stack.mOperands.back());
        stack.mOperands.pop_back();
        if (!CExpressionSteps::Finish(aCore, *stack.mExpression, value))
        {
            return false;
        }
        if (--mDepth == 0)
        {
            mResult = std::move(value);
            return true;
        }
        mStacks[mDepth - 1].mValues.push_back(std::move(value));
    }
}

bool CExpressionInterpreter::Nested(CInterpreter& aCore, const Program::CExpression& aExpression,
                                    bool& aNested)
{
    if (aCore.CanSuspend(aExpression))
    {
        Push(aExpression);
        aNested = true;
        return true;
    }
    // Nothing to resume inside: evaluated in one go, in the same order and with the same
    // errors, and collected as if it had been pushed and finished.
    CValue value;
    if (!aCore.EvaluateStraight(aExpression, value))
    {
        return false;
    }
    mStacks[mDepth - 1].mValues.push_back(std::move(value));
    return true;
}

bool CExpressionInterpreter::ProcessUnit(CInterpreter& aCore, bool& aNested)
{
    CStack& stack = mStacks[mDepth - 1];
    const Program::CUnit& unit = *stack.mExpression->Units()[static_cast<std::size_t>(stack.mUnitIndex)];
    CValue result;
    switch (unit.UnitType())
    {
    case Program::EUnitType::Value:
        result = unit.AsValue().Value();
        break;
    case Program::EUnitType::Variable:
    {
        const Program::CVariableUnit& variable = unit.AsVariable();
        if (stack.mValues.size() < variable.Subscripts().size())
        {
            return Nested(aCore, *variable.Subscripts()[stack.mValues.size()], aNested);
        }
        if (!CExpressionSteps::Variable(aCore, variable, stack.mValues, result))
        {
            return false;
        }
        stack.mValues.clear();
        break;
    }
    case Program::EUnitType::BinaryOperator:
    {
        CValue left = std::move(stack.mOperands.back());
        stack.mOperands.pop_back();
        const bool done =
            CExpressionSteps::Binary(aCore, unit.AsBinaryOperator(), left, stack.mOperands.back(), result);
        stack.mOperands.pop_back();
        if (!done)
        {
            return false;
        }
        break;
    }
    case Program::EUnitType::UnaryOperator:
        result = CExpressionSteps::Unary(aCore, unit.AsUnaryOperator(), stack.mOperands.back());
        stack.mOperands.pop_back();
        break;
    case Program::EUnitType::BuiltinFunction:
    case Program::EUnitType::UserFunction:
    {
        if (stack.mFunctionGetResult)
        {
            result = aCore.GetFunctionResult();
            stack.mFunctionGetResult = false;
            break;
        }
        const auto& arguments = unit.AsFunction().Arguments();
        if (stack.mValues.size() < arguments.size())
        {
            return Nested(aCore, *arguments[stack.mValues.size()], aNested);
        }
        if (unit.UnitType() == Program::EUnitType::UserFunction)
        {
            // The core pushes the FUNCTION's frame; this unit fetches its result on resumption.
            aCore.CallProcedure(unit.AsUserFunction().Name(), stack.mValues);
            stack.mFunctionGetResult = true;
            stack.mValues.clear();
            return false;
        }
        // A built-in that stops (INKEY$ without a key) keeps its arguments and is called
        // again with them on resumption.
        if (!aCore.GetEvaluator().BuiltinFunction(unit.AsBuiltinFunction().Function(), stack.mValues,
                                                   result))
        {
            return false;
        }
        stack.mValues.clear();
        break;
    }
    }
    if (result.IsNull())
    {
        return false;
    }
    stack.mOperands.push_back(std::move(result));
    --stack.mUnitIndex;
    return true;
}

const CValue& CExpressionInterpreter::GetResult() const
{
    Util::Require(mDepth == 0 && !mResult.IsNull(), "a completed evaluation");
    return mResult;
}

} // namespace QBasic::Interpreter
