/*
 * Represents IF and ELSEIF as a conditional branch. When the INTEGER condition is non-zero,
 * execution falls through into the block; when it is 0, it jumps to the stored target. The target
 * is not known at construction: it is filled in afterwards through
 * IBranchInstruction::SetNextInstruction and read back with GetNextInstruction.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CBranchTarget.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "qbasic/Program/Instructions/IBranchInstruction.h"
#include "util/Contracts.h"

#include <cstdint>

namespace QBasic::Program
{

// IF and ELSEIF: continues at the target when the condition is 0.
class CIfInstruction final : public CInstruction, public IBranchInstruction
{
public:
    explicit CIfInstruction(CExpressionPtr aConditionExpression)
        : mConditionExpression(std::move(aConditionExpression))
    {
        Util::Require(mConditionExpression != nullptr, "CIfInstruction has its ConditionExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::If; }

    const CExpression& GetConditionExpression() const { return *mConditionExpression; }
    std::int32_t GetNextInstruction() const { return mNextInstruction.Get(); }
    // Setting the target through the IBranchInstruction interface means code that patches forward
    // jumps can treat IF lines and CASE lines the same way.
    void SetNextInstruction(std::int32_t aNextInstruction) override
    {
        mNextInstruction.Set(aNextInstruction);
    }

private:
    CExpressionPtr mConditionExpression; // INTEGER
    CBranchTarget mNextInstruction;      // where to continue when the condition is 0
};

} // namespace QBasic::Program
