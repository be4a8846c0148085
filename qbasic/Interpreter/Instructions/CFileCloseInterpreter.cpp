/*
 * Evaluates the file number, converts it with IntegralValue and closes that file, returning the
 * file system's result. Stage 1 is entered straight after the number or when its evaluation
 * resumed.
 */
#include "qbasic/Interpreter/Instructions/CFileCloseInterpreter.h"

namespace QBasic::Interpreter
{

bool CFileCloseInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.FileNumberExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        return aState.FileSystem().Close(aState.GetExpressionResult().IntegralValue());
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
