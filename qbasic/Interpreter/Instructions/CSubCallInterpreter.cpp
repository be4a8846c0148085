#include "qbasic/Interpreter/Instructions/CSubCallInterpreter.h"

namespace QBasic::Interpreter
{

bool CSubCallInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    const auto& arguments = instruction.GetArguments();
    if (aState.GetInstructionStage() == 0)
    {
        // The object is reused by later runs of the frame: start from no arguments.
        mArguments.clear();
    }
    else
    {
        mArguments.push_back(aState.GetExpressionResult());
    }
    for (std::size_t index = mArguments.size(); index < arguments.size(); ++index)
    {
        if (!aState.Expression(*arguments[index], aBlocking))
        {
            return false;
        }
        mArguments.push_back(aState.GetExpressionResult());
    }
    return aState.CallProcedure(instruction.ProcedureIndex(), mArguments);
}

} // namespace QBasic::Interpreter
