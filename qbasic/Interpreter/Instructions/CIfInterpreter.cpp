/*
 * Evaluates the IF or ELSEIF condition, resuming at stage 1 if the evaluation blocked. A false
 * condition jumps to the instruction's next branch; a true one lets execution continue in order.
 */
#include "qbasic/Interpreter/Instructions/CIfInterpreter.h"

#include "qbasic/Interpreter/CEvaluator.h"

namespace QBasic::Interpreter
{

bool CIfInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.GetConditionExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        if (!CEvaluator::IsTrue(aState.GetExpressionResult()))
        {
            aState.NextInstruction(instruction.GetNextInstruction());
        }
        return true;
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
