#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CGraphicsPutInstruction.h"

namespace QBasic::Interpreter
{

// PUT (x, y), image, AND | OR | PSET: draws an image held in a variable.
class CGraphicsPutInterpreter final : public CInstructionInterpreterBase<Program::CGraphicsPutInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    std::int32_t mX = 0;
    std::int32_t mY = 0;
};

} // namespace QBasic::Interpreter
