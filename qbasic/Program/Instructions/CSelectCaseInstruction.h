#pragma once

#include "qbasic/Program/Instructions/CBranchTarget.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "qbasic/Program/Instructions/CSelectCase.h"
#include "qbasic/Program/Instructions/IBranchInstruction.h"
#include "util/Contracts.h"

#include <cstdint>
#include <vector>

namespace QBasic::Program
{

// One CASE line: falls through when one of its items matches the SELECT value in
// scratch slot StackOffset, else continues at the target.
class CSelectCaseInstruction final : public CInstruction, public IBranchInstruction
{
public:
    CSelectCaseInstruction(std::int32_t aStackOffset, std::vector<CSelectCase> aCases)
        : mStackOffset(aStackOffset), mCases(std::move(aCases))
    {
        Util::Require(mStackOffset >= 0, "CSelectCaseInstruction: StackOffset is not negative");
    }

    EInstructionKind Kind() const override { return EInstructionKind::SelectCase; }

    std::int32_t GetStackOffset() const { return mStackOffset; }
    const std::vector<CSelectCase>& GetCases() const { return mCases; }
    std::int32_t GetNextInstruction() const { return mNextInstruction.Get(); }
    void SetNextInstruction(std::int32_t aNextInstruction) override
    {
        mNextInstruction.Set(aNextInstruction);
    }

private:
    std::int32_t mStackOffset; // the scratch slot of the SELECT value
    std::vector<CSelectCase> mCases;
    CBranchTarget mNextInstruction; // the next CASE line or the end of the block
};

} // namespace QBasic::Program
