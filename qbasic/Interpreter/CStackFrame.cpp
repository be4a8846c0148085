/*
 * Builds a reusable frame for one procedure. It sizes the scratch slots, creates one
 * parameter-slot pointer per argument variable, and records each parameter's own first slot and
 * bound kind for Bind's fast number-copying path.
 */
#include "qbasic/Interpreter/CStackFrame.h"

#include "qbasic/Program/CProcedureInfo.h"

namespace QBasic::Interpreter
{

// mResets is false only with no scratch slots and no variable beyond the parameters. For example,
// 2 parameters and 2 variables with stack size 0 lets Restart skip all resetting.
CStackFrame::CStackFrame(const Program::CProcedure& aProcedure, CFramePool* aPool, CArrayBudget* aBudget)
    : mStack(static_cast<std::size_t>(aProcedure.StackSize())),
      mParameterSlots(aProcedure.ArgumentVariables().size()), mProcedure(&aProcedure), mPool(aPool),
      mFunction(aProcedure.Info() != nullptr && aProcedure.Info()->ReturnType() != nullptr),
      mParameterCount(aProcedure.ArgumentVariables().size()),
      mVariables(aProcedure.Variables(), aBudget),
      mResets(!mStack.empty() || mParameterCount < static_cast<std::size_t>(mVariables.Size()))
{
    mOwnSlots.reserve(mParameterCount);
    for (std::size_t index = 0; index < mParameterCount; ++index)
    {
        CVariable& parameter = mVariables.Variable(static_cast<std::int32_t>(index));
        mOwnSlots.push_back({&parameter.Own(0), parameter.BoundKind()});
    }
}

} // namespace QBasic::Interpreter
