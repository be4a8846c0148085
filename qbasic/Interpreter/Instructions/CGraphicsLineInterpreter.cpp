/*
 * Evaluates the LINE operands one stage at a time: x0, y0, x1, y1, then colour. Each coordinate is
 * kept in a member, so an evaluation that blocks can resume at the stage after it. The final stage
 * hands all five values and the instruction's box type to the graphics layer, whose result becomes
 * the instruction's result.
 */
#include "qbasic/Interpreter/Instructions/CGraphicsLineInterpreter.h"

namespace QBasic::Interpreter
{

bool CGraphicsLineInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.X0Expression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        // Each stage reads the result of the expression the previous stage started, before it
        // starts its own.
        mX0 = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.Y0Expression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
        mY0 = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.X1Expression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 3:
        mX1 = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.Y1Expression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 4:
        mY1 = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.ColourExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 5:
    {
        return aState.Graphics().Line(mX0, mY0, mX1, mY1, aState.GetExpressionResult().IntegralValue(),
                                      instruction.Type());
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
