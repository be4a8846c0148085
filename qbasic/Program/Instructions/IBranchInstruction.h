#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The instructions whose target the parser patches through one path when it
// closes an IF or SELECT block: CBranchInstruction, CIfInstruction and
// CSelectCaseInstruction.
class IBranchInstruction
{
public:
    virtual ~IBranchInstruction() = default;

    // Sets the target once; requires aNextInstruction >= 0.
    virtual void SetNextInstruction(std::int32_t aNextInstruction) = 0;
};

} // namespace QBasic::Program
