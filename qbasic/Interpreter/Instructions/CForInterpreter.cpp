#include "qbasic/Interpreter/Instructions/CForInterpreter.h"

namespace QBasic::Interpreter
{

namespace
{

// The numbers of a loop all have the loop variable's type; a double holds any of them exactly.
double Number(const Program::CValue& aValue)
{
    return aValue.Type() == Program::EPrimitiveType::Single ? aValue.SingleValue() : aValue.IntegralValue();
}

} // namespace

bool CForInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    (void)aBlocking;
    const auto& instruction = Instruction(aState);
    const std::int32_t offset = instruction.GetStackOffset();
    const Program::CValue* variable = aState.VariableSlot(aState.GetStack(offset).Reference());
    if (variable == nullptr)
    {
        return false;
    }
    const double value = Number(*variable);
    const double end = Number(aState.GetStack(offset + 1));
    const double step = Number(aState.GetStack(offset + 2));
    if ((step > 0 && value > end) || (step < 0 && value < end))
    {
        aState.NextInstruction(instruction.GetNextInstruction());
    }
    return true;
}

} // namespace QBasic::Interpreter
