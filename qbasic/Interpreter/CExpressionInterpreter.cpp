/*
 * Runs one expression's evaluation order through CStepRunner and pauses at each call of a
 * FUNCTION. The arguments go to the core, which runs the function in a frame of its own. The next
 * Execute pushes the function's result and goes on after that step. Start must come before
 * Execute, and GetResult only after Execute has returned true.
 */
#include "qbasic/Interpreter/CExpressionInterpreter.h"

#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Interpreter/CStepRunner.h"
#include "qbasic/Program/Expressions/CUserFunctionUnit.h"
#include "util/Contracts.h"

namespace QBasic::Interpreter
{

void CExpressionInterpreter::Start(const Program::CExpression& aExpression)
{
    mExpression = &aExpression;
    mStep = 0;
    mFunctionGetResult = false;
    mValues.Clear();
}

bool CExpressionInterpreter::Execute(CInterpreter& aCore)
{
    Util::Require(mExpression != nullptr, "an expression to evaluate");
    const auto& order = mExpression->EvaluationOrder();
    if (mFunctionGetResult)
    {
        // Resumed after the FUNCTION returned: its result takes the place of its arguments.
        mFunctionGetResult = false;
        // Example: for an F with two arguments, a stack of [a, x, y] was left as [a] by the call;
        // the result r makes it [a, r], and the step moves past F's unit.
        mValues.Push() = aCore.GetFunctionResult();
        ++mStep;
    }
    switch (CStepRunner::Run(aCore, order, mStep, mValues))
    {
    case CStepRunner::EEnd::Finished:
        return true;
    case CStepRunner::EEnd::Stopped:
        return false;
    case CStepRunner::EEnd::FunctionCall:
        break;
    }
    // Stopped at a FUNCTION: the core binds the arguments into its frame and pushes it.
    const auto& function = static_cast<const Program::CUserFunctionUnit&>(*order[mStep].mUnit);
    const std::size_t count = function.Arguments().size();
    if (!aCore.CallProcedure(function.ProcedureIndex(), mValues.TopValues(count)))
    {
        return false;
    }
    // The arguments are popped only once the call has succeeded, so they are still on the stack
    // when CallProcedure fails.
    mValues.Pop(count);
    mFunctionGetResult = true;
    return false;
}

const Program::CValue& CExpressionInterpreter::GetResult() const
{
    Util::Require(mExpression != nullptr && mStep == mExpression->EvaluationOrder().size() && mValues.Size() == 1,
                  "a completed evaluation");
    return mValues.Top();
}

} // namespace QBasic::Interpreter
