#include "qbasic/Interpreter/CStackFrame.h"

#include "qbasic/Program/CProcedureInfo.h"
#include "util/Contracts.h"

namespace QBasic::Interpreter
{

CStackFrame::CStackFrame(const Program::CProcedure& aProcedure, CFramePool* aPool)
    : mStack(static_cast<std::size_t>(aProcedure.StackSize())), mProcedure(&aProcedure), mPool(aPool),
      mFunction(aProcedure.Info() != nullptr && aProcedure.Info()->ReturnType() != nullptr),
      mParameterCount(static_cast<std::int32_t>(aProcedure.ArgumentVariables().size())),
      mVariables(aProcedure.Variables())
{
}

void CStackFrame::Restart()
{
    mInstructionInterpreter = nullptr;
    mExpressionSuspended = false;
    mInstructionIndex = 0;
    mInstructionStage = 0;
    mReturnValue = Program::CValue();
    std::fill(mStack.begin(), mStack.end(), Program::CValue());
    // Every call binds all parameters, so resetting them first would be wasted work.
    mVariables.Reset(mParameterCount);
}

void CStackFrame::Bind(std::span<const Program::CValue> aArguments)
{
    Util::Require(aArguments.size() == static_cast<std::size_t>(mParameterCount), "one argument per parameter");
    for (std::size_t index = 0; index < aArguments.size(); ++index)
    {
        mVariables.Variable(static_cast<std::int32_t>(index)).Bind(aArguments[index]);
    }
}

} // namespace QBasic::Interpreter
