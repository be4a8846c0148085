/*
 * Decides at the loop head whether a FOR loop has ended. It reads the loop variable through the
 * reference in the first scratch slot, and the end and step from the next two slots.
 */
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
    // A null slot fails the instruction without jumping.
    if (variable == nullptr)
    {
        return false;
    }
    if (Finished(aState, *variable, offset))
    {
        aState.NextInstruction(instruction.GetNextInstruction());
    }
    return true;
}

bool CForInterpreter::Finished(IInterpreterState& aState, const Program::CValue& aVariable, std::int32_t aLoopSlots)
{
    const double value = Number(aVariable);
    const double end = Number(aState.GetStack(aLoopSlots + 1));
    const double step = Number(aState.GetStack(aLoopSlots + 2));
    // Value 6, end 5, step 1 gives 6 > 5, so the loop is finished; step -1 with value 4 gives 4 <
    // 5, also finished. A value equal to the end still runs the body.
    return (step > 0 && value > end) || (step < 0 && value < end);
}

} // namespace QBasic::Interpreter
