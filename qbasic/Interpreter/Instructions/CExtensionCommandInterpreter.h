#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CExtensionCommandInstruction.h"

#include <vector>

namespace QBasic::Interpreter
{

// The extension commands (QB.KEYRATE, QB.PLAY...): the arguments are collected, then
// the interpreter carries the command out.
class CExtensionCommandInterpreter final
    : public CInstructionInterpreterBase<Program::CExtensionCommandInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    std::vector<Program::CValue> mArguments;
};

} // namespace QBasic::Interpreter
