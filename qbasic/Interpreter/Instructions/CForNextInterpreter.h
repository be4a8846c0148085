#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CForNextInstruction.h"

namespace QBasic::Interpreter
{

// NEXT: steps the loop variable and takes the loop test: back into the body or out of the loop.
//
// The step is added in the loop variable's type, so an INTEGER loop that would step past
// 32767 fails with "Integer value out of range." at the NEXT, as QBasic's overflow does,
// instead of wrapping around and running forever.
class CForNextInterpreter final : public CInstructionInterpreterBase<Program::CForNextInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
