/*
 * Declares the interpreter for CLOSE of a single file number, which keeps no state of its own
 * between stages.
 */
#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CFileCloseInstruction.h"

namespace QBasic::Interpreter
{

// CLOSE of one file number.
class CFileCloseInterpreter final : public CInstructionInterpreterBase<Program::CFileCloseInstruction>
{
public:
    // Returns false when the number expression suspends or fails, or when Close fails.
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;
};

} // namespace QBasic::Interpreter
