#include "qbasic/Interpreter/CStackFrame.h"

#include "qbasic/Program/CProcedureInfo.h"

namespace QBasic::Interpreter
{

CStackFrame::CStackFrame(const Program::CProcedure& aProcedure)
    : mStack(static_cast<std::size_t>(aProcedure.StackSize())), mProcedure(&aProcedure),
      mFunction(aProcedure.Info() != nullptr && aProcedure.Info()->ReturnType() != nullptr),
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
    mVariables.Reset();
}

} // namespace QBasic::Interpreter
