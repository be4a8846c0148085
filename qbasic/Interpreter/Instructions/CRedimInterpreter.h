#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CRedimInstruction.h"

namespace QBasic::Interpreter
{

// REDIM: the array gets bound + 1 elements in its single dimension, keeping the values
// that still fit.
class CRedimInterpreter final : public CInstructionInterpreterBase<Program::CRedimInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
