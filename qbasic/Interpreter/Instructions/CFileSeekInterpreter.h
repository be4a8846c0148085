/*
 * Declares the interpreter for the SEEK instruction. Apart from the instruction it interprets, its
 * one piece of state is the file number held in mFileNumber.
 */
#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CFileSeekInstruction.h"

namespace QBasic::Interpreter
{

// SEEK: moves a file's position (1-based).
class CFileSeekInterpreter final : public CInstructionInterpreterBase<Program::CFileSeekInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    std::int32_t mFileNumber = 0;
};

} // namespace QBasic::Interpreter
