#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

#include <cstdint>

namespace QBasic::Program
{

// FOR, first step: assigns the start value and stores the loop variable's reference,
// the end value and the step in the frame's scratch slots StackOffset to StackOffset + 2.
class CForInitInstruction final : public CInstruction
{
public:
    CForInitInstruction(std::int32_t aStackOffset, CExpressionPtr aTargetExpression,
                        CExpressionPtr aStartExpression, CExpressionPtr aEndExpression,
                        CExpressionPtr aStepExpression)
        : mStackOffset(aStackOffset), mTargetExpression(std::move(aTargetExpression)),
          mStartExpression(std::move(aStartExpression)), mEndExpression(std::move(aEndExpression)),
          mStepExpression(std::move(aStepExpression))
    {
        Util::Require(mStackOffset >= 0, "CForInitInstruction: StackOffset is not negative");
        Util::Require(mTargetExpression != nullptr, "CForInitInstruction has its TargetExpression");
        Util::Require(mStartExpression != nullptr, "CForInitInstruction has its StartExpression");
        Util::Require(mEndExpression != nullptr, "CForInitInstruction has its EndExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::ForInit; }

    std::int32_t GetStackOffset() const { return mStackOffset; }
    const CExpression& TargetExpression() const { return *mTargetExpression; }
    const CExpression& GetStartExpression() const { return *mStartExpression; }
    const CExpression& GetEndExpression() const { return *mEndExpression; }
    const CExpression* GetStepExpression() const { return mStepExpression.get(); }

private:
    std::int32_t mStackOffset;        // first of the three scratch slots
    CExpressionPtr mTargetExpression; // the loop variable (reference form)
    CExpressionPtr mStartExpression;  // of the loop variable's type
    CExpressionPtr mEndExpression;    // of the loop variable's type
    CExpressionPtr mStepExpression;   // of the loop variable's type; null means 1
};

} // namespace QBasic::Program
