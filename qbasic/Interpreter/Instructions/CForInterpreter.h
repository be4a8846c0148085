#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CForInstruction.h"

namespace QBasic::Interpreter
{

// The loop test at the head of a FOR loop: leaves the loop once the variable has passed
// the end value in the direction of the step.
class CForInterpreter final : public CInstructionInterpreterBase<Program::CForInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

    // The test itself, on the loop variable's value and the loop's scratch slots from
    // aLoopSlots (the variable's reference, the end value, the step).
    static bool Finished(IInterpreterState& aState, const Program::CValue& aVariable, std::int32_t aLoopSlots);
};

} // namespace QBasic::Interpreter
