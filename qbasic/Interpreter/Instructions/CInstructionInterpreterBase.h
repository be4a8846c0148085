#pragma once

#include "qbasic/Interpreter/IInstructionInterpreter.h"
#include "qbasic/Interpreter/IInterpreterState.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/System/IFileSystem.h"
#include "qbasic/System/IGraphics.h"
#include "util/Contracts.h"

#include <source_location>

namespace QBasic::Interpreter
{

// What every instruction interpreter needs: its instruction, typed, and the internal error
// for a stage it does not have.
template <class TInstruction> class CInstructionInterpreterBase : public IInstructionInterpreter
{
protected:
    // The core hands an interpreter only the instruction that created it.
    static const TInstruction& Instruction(IInterpreterState& aState)
    {
        return static_cast<const TInstruction&>(aState.GetInstruction());
    }

    [[noreturn]] static void
    InvalidStage(const std::source_location& aLocation = std::source_location::current())
    {
        Util::FailContract("Invalid instruction stage", aLocation);
    }
};

} // namespace QBasic::Interpreter
