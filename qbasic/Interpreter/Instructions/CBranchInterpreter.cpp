/*
 * Requests the instruction's jump target and completes at once, evaluating no expression.
 */
#include "qbasic/Interpreter/Instructions/CBranchInterpreter.h"

namespace QBasic::Interpreter
{

bool CBranchInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    (void)aBlocking;
    aState.NextInstruction(Instruction(aState).GetNextInstruction());
    return true;
}

} // namespace QBasic::Interpreter
