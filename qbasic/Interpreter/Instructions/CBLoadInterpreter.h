#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CBLoadInstruction.h"

namespace QBasic::Interpreter
{

// BLOAD: the file's image goes into the variable that DEF SEG selected.
class CBLoadInterpreter final : public CInstructionInterpreterBase<Program::CBLoadInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
