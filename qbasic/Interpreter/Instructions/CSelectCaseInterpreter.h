#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CSelectCaseInstruction.h"

#include <cstddef>

namespace QBasic::Interpreter
{

// A CASE line: tests its entries in order against the SELECT value; a match falls through
// into the case's statements, no match jumps to the next CASE line.
class CSelectCaseInterpreter final : public CInstructionInterpreterBase<Program::CSelectCaseInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    enum class EOutcome
    {
        Failed,
        Matched,
        NextTest,
    };

    // Compares the SELECT value with the value just evaluated for the current test and
    // moves on to the next test.
    EOutcome Compare(IInterpreterState& aState, const Program::CSelectCaseInstruction& aInstruction);

    // The entry being tested.
    std::size_t mCase = 0;
    // The lower bound of a range entry has matched; its upper bound is being tested.
    bool mEnd = false;
};

} // namespace QBasic::Interpreter
