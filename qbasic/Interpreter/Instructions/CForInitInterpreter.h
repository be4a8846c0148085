#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CForInitInstruction.h"

#include <optional>

namespace QBasic::Interpreter
{

// FOR v = start TO end [STEP step]: fills the loop's three scratch slots (the loop
// variable's reference, the end value, the step) and assigns the start value.
//
// The loop counts in the loop variable's own type, so LONG and SINGLE loop variables work
// as in QBasic (FOR x! = 0 TO 1 STEP .25 runs five times). A STEP of 0 is a run-time
// error: the loop could never end by counting, and the host must never hang on it.
class CForInitInterpreter final : public CInstructionInterpreterBase<Program::CForInitInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    // Set by stage 1.
    std::optional<Program::CReference> mTarget;
};

} // namespace QBasic::Interpreter
