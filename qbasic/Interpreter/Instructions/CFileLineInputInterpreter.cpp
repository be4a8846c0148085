/*
 * Evaluates the file number, then the target as a reference, reads one line from that file and
 * stores it in the target as a String value. mNumber keeps the number across a suspension of the
 * target expression, whose result replaces the number's.
 */
#include "qbasic/Interpreter/Instructions/CFileLineInputInterpreter.h"

namespace QBasic::Interpreter
{

bool CFileLineInputInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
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
        mNumber = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.TargetExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
    {
        const Program::CReference& target = aState.GetExpressionResult().Reference();
        // The line is moved into the String value, so each run starts from a fresh buffer, unlike
        // mData in GET and PUT.
        CByteString line;
        return aState.FileSystem().ReadLine(mNumber, line) &&
               aState.WriteVariable(target, Program::CValue::String(std::move(line)));
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
