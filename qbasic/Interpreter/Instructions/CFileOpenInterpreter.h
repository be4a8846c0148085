#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CFileOpenInstruction.h"

#include <string>

namespace QBasic::Interpreter
{

// OPEN path FOR mode AS number.
class CFileOpenInterpreter final : public CInstructionInterpreterBase<Program::CFileOpenInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    // UTF-8, as the host opens files by it.
    std::string mPath;
};

} // namespace QBasic::Interpreter
