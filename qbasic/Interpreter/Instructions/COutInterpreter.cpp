/*
 * Evaluates the port and then the data value, keeping the port in a member across a blocking
 * evaluation. It hands both to CPorts::Out, whose result the instruction returns.
 */
#include "qbasic/Interpreter/Instructions/COutInterpreter.h"

#include "qbasic/Interpreter/CPorts.h"

namespace QBasic::Interpreter
{

bool COutInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.PortExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        mPort = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.DataExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
        return CPorts::Out(aState, mPort, aState.GetExpressionResult().IntegralValue());
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
