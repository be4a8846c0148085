#include "qbasic/Interpreter/Instructions/CForNextInterpreter.h"

#include "qbasic/Interpreter/CEvaluator.h"

namespace QBasic::Interpreter
{

bool CForNextInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    (void)aBlocking;
    const auto& instruction = Instruction(aState);
    const std::int32_t offset = instruction.GetStackOffset();
    const Program::CReference& target = aState.GetStack(offset).Reference();
    // The loop variable is stepped in its slot: found once, read and written there.
    Program::CValue* variable = aState.VariableSlot(target);
    if (variable == nullptr)
    {
        return false;
    }
    if (!aState.GetEvaluator().BinaryOperator(*variable, aState.GetStack(offset + 2), Program::EBinaryOperator::Add,
                                              target.Type().PrimitiveType(), *variable))
    {
        return false;
    }
    aState.NextInstruction(instruction.GetStartInstruction());
    return true;
}

} // namespace QBasic::Interpreter
