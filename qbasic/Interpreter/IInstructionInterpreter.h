#pragma once

namespace QBasic::Interpreter
{

class IInterpreterState;

// The execution state of one instruction, driven by the interpreter core.
//
// Protocol: Execute reads its instruction (aState.GetInstruction()) and its stage
// (aState.GetInstructionStage()). Stage k evaluates expression k with
// aState.Expression(expression, aBlocking); when that returns false, Execute
// returns false at once (the expression is suspended or failed); when it returns
// true, stage k + 1 runs at once and starts with aState.GetExpressionResult().
// Each completed expression advances the stage by one, so a resumed Execute
// continues at the right stage. Execute returns true when the instruction is
// complete (a jump is requested before with aState.NextInstruction). aBlocking is
// set by the expression machinery only. State that must survive a suspension
// lives in the object's fields; the core keeps the object until the instruction
// completes. A SUB call requests its call with CallProcedure and completes.
class IInstructionInterpreter
{
public:
    virtual ~IInstructionInterpreter() = default;

    virtual bool Execute(IInterpreterState& aState, bool& aBlocking) = 0;
};

} // namespace QBasic::Interpreter
