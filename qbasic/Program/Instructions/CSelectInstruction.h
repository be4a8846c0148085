#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

#include <cstdint>

namespace QBasic::Program
{

// SELECT CASE: stores the selector in scratch slot StackOffset.
class CSelectInstruction final : public CInstruction
{
public:
    CSelectInstruction(std::int32_t aStackOffset, CExpressionPtr aExpression)
        : mStackOffset(aStackOffset), mExpression(std::move(aExpression))
    {
        Util::Require(mStackOffset >= 0, "CSelectInstruction: StackOffset is not negative");
        Util::Require(mExpression != nullptr, "CSelectInstruction has its Expression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::Select; }

    std::int32_t GetStackOffset() const { return mStackOffset; }
    const CExpression& GetExpression() const { return *mExpression; }

private:
    std::int32_t mStackOffset;  // the scratch slot of the SELECT value
    CExpressionPtr mExpression; // of the selector's own type
};

} // namespace QBasic::Program
