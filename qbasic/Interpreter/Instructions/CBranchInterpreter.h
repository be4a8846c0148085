#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CBranchInstruction.h"

namespace QBasic::Interpreter
{

// Jumps to the instruction's target (ELSE, ELSEIF, CASE, EXIT).
class CBranchInterpreter final : public CInstructionInterpreterBase<Program::CBranchInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
