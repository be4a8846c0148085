#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CIfInstruction.h"

namespace QBasic::Interpreter
{

// IF and ELSEIF: a condition of 0 jumps to the next branch, any other value falls through.
class CIfInterpreter final : public CInstructionInterpreterBase<Program::CIfInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
