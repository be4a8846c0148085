#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CAssignmentInstruction.h"

#include <optional>

namespace QBasic::Interpreter
{

// An assignment: the target is taken first, then the value; a whole-record assignment
// copies the source record's bytes.
class CAssignmentInterpreter final : public CInstructionInterpreterBase<Program::CAssignmentInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    // Set by stage 1.
    std::optional<Program::CReference> mTarget;
    // The bytes of a whole-record copy; kept so that its capacity is reused.
    CByteString mData;
};

} // namespace QBasic::Interpreter
