#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CAssignmentInstruction.h"

#include <optional>

namespace QBasic::Interpreter
{

// An assignment: the target is taken first, then the value; a whole-record assignment
// copies the source record's bytes. A target whose subscripts cannot suspend is taken as the
// numbers of its subscripts, and found when the value is stored, rather than as a
// reference: where it leads cannot change in between, and building a reference costs more
// than the rest of a plain assignment.
class CAssignmentInterpreter final : public CInstructionInterpreterBase<Program::CAssignmentInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    // Set by stage 0: the target is taken by numbers, into mSubscripts.
    bool mTargetByNumbers = false;
    CSubscripts mSubscripts;
    // Set by stage 1 when the target is taken as a reference.
    std::optional<Program::CReference> mTarget;
    // The bytes of a whole-record copy; kept so that its capacity is reused.
    CByteString mData;
};

} // namespace QBasic::Interpreter
