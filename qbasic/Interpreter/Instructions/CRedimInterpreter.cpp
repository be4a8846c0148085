/*
 * Evaluates the REDIM upper bound, resuming at stage 1 if it blocked. It then resizes the named
 * array to one dimension of bound + 1 elements, so a bound of 10 asks for 11.
 */
#include "qbasic/Interpreter/Instructions/CRedimInterpreter.h"

#include <array>

namespace QBasic::Interpreter
{

bool CRedimInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.SubscriptExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
    {
        // The bound is an INTEGER, so the count cannot overflow.
        const std::array<std::int32_t, 1> dimensions = {aState.GetExpressionResult().IntegralValue() + 1};
        return aState.ResizeArray(instruction.Name(), dimensions);
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
