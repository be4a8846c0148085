/*
 * An unconditional jump whose target stays unset until the parser calls SetNextInstruction through
 * IBranchInstruction. Reading the target before then fails CBranchTarget's requirement.
 */
#pragma once

#include "qbasic/Program/Instructions/CBranchTarget.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "qbasic/Program/Instructions/IBranchInstruction.h"

#include <cstdint>

namespace QBasic::Program
{

// An unconditional jump (ELSE, ELSEIF, CASE, EXIT).
class CBranchInstruction final : public CInstruction, public IBranchInstruction
{
public:
    CBranchInstruction() = default;

    EInstructionKind Kind() const override { return EInstructionKind::Branch; }

    // Fails unless SetNextInstruction has already run.
    std::int32_t GetNextInstruction() const { return mNextInstruction.Get(); }
    void SetNextInstruction(std::int32_t aNextInstruction) override
    {
        mNextInstruction.Set(aNextInstruction);
    }

private:
    CBranchTarget mNextInstruction;
};

} // namespace QBasic::Program
