/*
 * Evaluates the SELECT CASE expression, resuming at stage 1 if it blocked. It stores the result in
 * the instruction's scratch slot, where each CASE line compares against it.
 */
#include "qbasic/Interpreter/Instructions/CSelectInterpreter.h"

namespace QBasic::Interpreter
{

bool CSelectInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.GetExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        aState.SetStack(instruction.GetStackOffset(), aState.GetExpressionResult());
        return true;
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
