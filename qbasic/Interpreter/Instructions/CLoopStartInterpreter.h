#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CLoopStartInstruction.h"

namespace QBasic::Interpreter
{

// DO and LOOP: jumps when the condition (true when non-zero) equals the instruction's
// UNTIL flag; without a condition it jumps exactly when the flag is set.
class CLoopStartInterpreter final : public CInstructionInterpreterBase<Program::CLoopStartInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
