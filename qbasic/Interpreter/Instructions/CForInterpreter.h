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
};

} // namespace QBasic::Interpreter
