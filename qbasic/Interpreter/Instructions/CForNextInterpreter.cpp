#include "qbasic/Interpreter/Instructions/CForNextInterpreter.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/Instructions/CForInterpreter.h"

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
    // The loop head's test is taken here, which spares each round an instruction: the loop
    // goes on with the body, just after the head, or ends by falling through, as the head
    // leaves the loop for the instruction after this NEXT. Nothing but the test happens at
    // the head, and a breakpoint on its line has stopped the run at the loop's start.
    if (!CForInterpreter::Finished(aState, *variable, offset))
    {
        aState.NextInstruction(instruction.GetStartInstruction() + 1);
    }
    return true;
}

} // namespace QBasic::Interpreter
