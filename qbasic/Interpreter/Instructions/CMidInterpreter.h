#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CMidInstruction.h"

#include <optional>

namespace QBasic::Interpreter
{

// The MID$ statement: overwrites part of a STRING variable in place; its length never
// changes.
class CMidInterpreter final : public CInstructionInterpreterBase<Program::CMidInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    // Set by stage 1.
    std::optional<Program::CReference> mTarget;
    // 0-based.
    std::int64_t mStart = 0;
};

} // namespace QBasic::Interpreter
