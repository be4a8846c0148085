#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/COutInstruction.h"

namespace QBasic::Interpreter
{

// OUT port, data: only the VGA palette ports &H3C8 (entry index) and &H3C9 (colour
// components) exist.
class COutInterpreter final : public CInstructionInterpreterBase<Program::COutInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    std::int32_t mPort = 0;
};

} // namespace QBasic::Interpreter
