/*
 * Clears the DEF SEG selection when the instruction has no address expression; otherwise it
 * evaluates the address and selects the variable its reference designates.
 */
#include "qbasic/Interpreter/Instructions/CDefSegInterpreter.h"

namespace QBasic::Interpreter
{

bool CDefSegInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const Program::CExpression* address = Instruction(aState).AddressExpression();
    // Checked before the stage is read, because without an address there is no stage 1.
    if (address == nullptr)
    {
        aState.SetDefSeg(std::nullopt);
        return true;
    }
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(*address, aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        aState.SetDefSeg(aState.GetExpressionResult().Reference());
        return true;
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
