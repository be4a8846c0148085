/*
 * Evaluates the path, decoding it at once from code page 437 into mPath, then evaluates the file
 * number and opens that number with the instruction's mode. The path must be decoded before the
 * second expression, whose result replaces it, and mPath keeps it across a suspension.
 */
#include "qbasic/Interpreter/Instructions/CFileOpenInterpreter.h"

#include "qbasic/CCP437Encoder.h"

namespace QBasic::Interpreter
{

bool CFileOpenInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.PathExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        mPath = CCP437Encoder().Decode(aState.GetExpressionResult().StringValue());
        if (!aState.Expression(instruction.NumberExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
    {
        return aState.FileSystem().Open(aState.GetExpressionResult().IntegralValue(), instruction.Mode(),
                                        mPath);
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
