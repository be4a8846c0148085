#include "qbasic/Interpreter/CStackFrame.h"

#include "qbasic/Program/CProcedureInfo.h"

namespace QBasic::Interpreter
{

CStackFrame::CStackFrame(const Program::CProcedure& aProcedure, CFramePool* aPool, CArrayBudget* aBudget)
    : mStack(static_cast<std::size_t>(aProcedure.StackSize())),
      mParameterSlots(aProcedure.ArgumentVariables().size()), mProcedure(&aProcedure), mPool(aPool),
      mFunction(aProcedure.Info() != nullptr && aProcedure.Info()->ReturnType() != nullptr),
      mParameterCount(aProcedure.ArgumentVariables().size()),
      mVariables(aProcedure.Variables(), aBudget)
{
}

void CStackFrame::Restart()
{
    mInstruction = nullptr;
    mPc = 0;
    mOperandCount = 0;
    mReturnValue = Program::CValue();
    std::fill(mStack.begin(), mStack.end(), Program::CValue());
    // Every call binds all parameters, so resetting them first would be wasted work; a
    // procedure without other locals has nothing to reset.
    if (mParameterCount < static_cast<std::size_t>(mVariables.Size()))
    {
        mVariables.Reset(static_cast<std::int32_t>(mParameterCount));
    }
}

} // namespace QBasic::Interpreter
