#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CDefSegInstruction.h"

namespace QBasic::Interpreter
{

// DEF SEG = VARSEG(variable) selects the variable BLOAD writes into; without an address
// the selection is cleared.
class CDefSegInterpreter final : public CInstructionInterpreterBase<Program::CDefSegInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
