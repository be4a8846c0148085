/*
 * Tests a DO or LOOP condition and jumps to the next target when the condition's truth equals the
 * UNTIL flag. So a WHILE test jumps on false and an UNTIL test jumps on true.
 */
#include "qbasic/Interpreter/Instructions/CLoopStartInterpreter.h"

#include "qbasic/Interpreter/CEvaluator.h"

namespace QBasic::Interpreter
{

bool CLoopStartInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    const Program::CExpression* condition = instruction.GetExpression();
    // With no condition there is nothing to evaluate, so the stage is never consulted.
    if (condition == nullptr)
    {
        if (instruction.GetUntil())
        {
            aState.NextInstruction(instruction.GetNextInstruction());
        }
        return true;
    }
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(*condition, aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        if (CEvaluator::IsTrue(aState.GetExpressionResult()) == instruction.GetUntil())
        {
            aState.NextInstruction(instruction.GetNextInstruction());
        }
        return true;
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
