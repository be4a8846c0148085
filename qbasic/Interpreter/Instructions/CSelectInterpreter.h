#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CSelectInstruction.h"

namespace QBasic::Interpreter
{

// SELECT CASE: keeps the selector in the frame's scratch slot for the CASE lines.
class CSelectInterpreter final : public CInstructionInterpreterBase<Program::CSelectInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
