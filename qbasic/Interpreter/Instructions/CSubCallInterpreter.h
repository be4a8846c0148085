#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CSubCallInstruction.h"

#include <vector>

namespace QBasic::Interpreter
{

// A SUB call: the arguments are collected, then the call is requested; the core pushes
// the SUB's frame once this instruction has completed.
class CSubCallInterpreter final : public CInstructionInterpreterBase<Program::CSubCallInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    std::vector<Program::CValue> mArguments;
};

} // namespace QBasic::Interpreter
