/*
 * Evaluates the file number, then the position, and seeks that file to the position, taking both
 * as integral values. The number is stored in mFileNumber before the position is evaluated, since
 * a suspension there replaces the earlier result and execution resumes at stage 2.
 */
#include "qbasic/Interpreter/Instructions/CFileSeekInterpreter.h"

namespace QBasic::Interpreter
{

bool CFileSeekInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.NumberExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        mFileNumber = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.PositionExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
    {
        return aState.FileSystem().Seek(mFileNumber, aState.GetExpressionResult().IntegralValue());
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
