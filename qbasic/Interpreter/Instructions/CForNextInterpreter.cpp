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
    const Program::CValue variable = aState.ReadVariable(target);
    if (variable.IsNull())
    {
        return false;
    }
    const std::optional<Program::CValue> next = aState.GetEvaluator().BinaryOperator(
        variable, aState.GetStack(offset + 2), Program::EBinaryOperator::Add, target.Type().PrimitiveType());
    if (!next || !aState.WriteVariable(target, *next))
    {
        return false;
    }
    aState.NextInstruction(instruction.GetStartInstruction());
    return true;
}

} // namespace QBasic::Interpreter
