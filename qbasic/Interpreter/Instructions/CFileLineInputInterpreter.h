#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CFileLineInputInstruction.h"

namespace QBasic::Interpreter
{

// LINE INPUT #: reads one line of a file opened FOR INPUT into a STRING variable.
class CFileLineInputInterpreter final : public CInstructionInterpreterBase<Program::CFileLineInputInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    std::int32_t mNumber = 0;
};

} // namespace QBasic::Interpreter
