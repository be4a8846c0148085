#pragma once

#include "qbasic/Program/Instructions/CBranchTarget.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

#include <cstdint>

namespace QBasic::Program
{

// FOR, the loop head: leaves the loop when it is finished.
class CForInstruction final : public CInstruction
{
public:
    explicit CForInstruction(std::int32_t aStackOffset) : mStackOffset(aStackOffset)
    {
        Util::Require(mStackOffset >= 0, "CForInstruction: StackOffset is not negative");
    }

    EInstructionKind Kind() const override { return EInstructionKind::For; }

    std::int32_t GetStackOffset() const { return mStackOffset; }
    std::int32_t GetNextInstruction() const { return mNextInstruction.Get(); }
    void SetNextInstruction(std::int32_t aNextInstruction) { mNextInstruction.Set(aNextInstruction); }

private:
    std::int32_t mStackOffset;      // first of the loop's three scratch slots
    CBranchTarget mNextInstruction; // the index after the loop's CForNextInstruction
};

} // namespace QBasic::Program
