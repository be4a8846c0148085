#pragma once

#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

#include <cstdint>

namespace QBasic::Program
{

// NEXT: steps the loop variable and jumps back to the loop head.
class CForNextInstruction final : public CInstruction
{
public:
    CForNextInstruction(std::int32_t aStackOffset, std::int32_t aStartInstruction)
        : mStackOffset(aStackOffset), mStartInstruction(aStartInstruction)
    {
        Util::Require(mStackOffset >= 0, "CForNextInstruction: StackOffset is not negative");
        Util::Require(mStartInstruction >= 0, "CForNextInstruction: StartInstruction is not negative");
    }

    EInstructionKind Kind() const override { return EInstructionKind::ForNext; }

    std::int32_t GetStackOffset() const { return mStackOffset; }
    std::int32_t GetStartInstruction() const { return mStartInstruction; }

private:
    std::int32_t mStackOffset;      // first of the loop's three scratch slots
    std::int32_t mStartInstruction; // the index of the loop's CForInstruction
};

} // namespace QBasic::Program
