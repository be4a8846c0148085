/*
 * Evaluates the file number, then the target as a reference, and reads as many bytes as the target
 * occupies into it. The number is kept in mFileNumber because evaluating the target replaces the
 * expression result.
 */
#include "qbasic/Interpreter/Instructions/CFileGetInterpreter.h"

namespace QBasic::Interpreter
{

bool CFileGetInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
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
        mFileNumber = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.TargetExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
    {
        const Program::CReference& target = aState.GetExpressionResult().Reference();
        const std::int32_t size = aState.ValueSize(target);
        // ValueSize has already set an error here, for example for a record that holds a STRING.
        if (size < 0)
        {
            return false;
        }
        // WriteData runs only when Get succeeded; mData keeps its capacity for later runs.
        return aState.FileSystem().Get(mFileNumber, size, mData) && aState.WriteData(mData, target);
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
