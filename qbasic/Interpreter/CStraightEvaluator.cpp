/*
 * Evaluates a non-suspending expression in one run of the shared step runner, over an operand
 * stack kept between calls, and moves out the value left on top.
 */
#include "qbasic/Interpreter/CStraightEvaluator.h"

#include "qbasic/Interpreter/CStepRunner.h"
#include "util/Contracts.h"

namespace QBasic::Interpreter
{

bool CStraightEvaluator::Evaluate(CInterpreter& aCore, const Program::CExpression& aExpression,
                                  Program::CValue& aResult)
{
    // Only the top is lowered, so operands left behind by an earlier failed evaluation cannot
    // shift this one.
    mOperands.Clear();
    std::size_t step = 0;
    switch (CStepRunner::Run(aCore, aExpression.EvaluationOrder(), step, mOperands))
    {
    case CStepRunner::EEnd::Finished:
        break;
    case CStepRunner::EEnd::FunctionCall:
        Util::FailContract("a straight evaluation calls no FUNCTION", std::source_location::current());
    case CStepRunner::EEnd::Stopped:
        return false;
    }
    aResult = std::move(mOperands.Top());
    return true;
}

} // namespace QBasic::Interpreter
