/*
 * Evaluates PUT's x, y and image operands in successive stages, keeping the coordinates in members
 * across a blocking evaluation. The image is taken as a reference, not a value. It is passed, with
 * the instruction's operation, to the graphics layer, whose result the instruction returns.
 */
#include "qbasic/Interpreter/Instructions/CGraphicsPutInterpreter.h"

namespace QBasic::Interpreter
{

bool CGraphicsPutInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.XExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        mX = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.YExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
        mY = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.ImageExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 3:
    {
        return aState.Graphics().Put(mX, mY, aState.GetExpressionResult().Reference(),
                                     instruction.Operation());
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
