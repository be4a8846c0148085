#include "qbasic/Interpreter/Instructions/CIfInterpreter.h"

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
        if (aState.GetExpressionResult().IntegralValue() == 0)
        {
            aState.NextInstruction(instruction.GetNextInstruction());
        }
        return true;
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
