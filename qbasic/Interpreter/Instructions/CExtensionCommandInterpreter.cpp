/*
 * Evaluates every argument in order into mArguments, then runs the command with all of them.
 */
#include "qbasic/Interpreter/Instructions/CExtensionCommandInterpreter.h"

namespace QBasic::Interpreter
{

bool CExtensionCommandInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    const auto& arguments = instruction.Arguments();
    const auto stage = static_cast<std::size_t>(aState.GetInstructionStage());
    if (stage == 0)
    {
        // The object is reused by later runs of the frame: start from no arguments.
        mArguments.clear();
    }
    else
    {
        // A resumed run appends the suspended argument's result first, so mArguments.size() is the
        // index of the next argument. Example with three arguments where the second suspends:
        // Execute resumes at stage 2 holding one value, the push makes two, and the loop starts at
        // index 2.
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
    return aState.ExtensionCommand(instruction.Command(), mArguments);
}

} // namespace QBasic::Interpreter
