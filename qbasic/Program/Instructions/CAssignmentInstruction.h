#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// An assignment: the value of Expression is stored in the target. For a whole-record
// assignment (BinaryCopy) Expression designates the source record, whose bytes are copied.
class CAssignmentInstruction final : public CInstruction
{
public:
    CAssignmentInstruction(CExpressionPtr aTargetExpression, CExpressionPtr aExpression, bool aBinaryCopy)
        : mTargetExpression(std::move(aTargetExpression)), mExpression(std::move(aExpression)),
          mBinaryCopy(aBinaryCopy)
    {
        Util::Require(mTargetExpression != nullptr, "CAssignmentInstruction has its TargetExpression");
        Util::Require(mExpression != nullptr, "CAssignmentInstruction has its Expression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::Assignment; }

    const CExpression& TargetExpression() const { return *mTargetExpression; }
    const CExpression& Expression() const { return *mExpression; }
    bool BinaryCopy() const { return mBinaryCopy; }

private:
    CExpressionPtr mTargetExpression; // the variable, element or field assigned (reference form)
    CExpressionPtr mExpression;       // the value, of the target's type
    bool mBinaryCopy;                 // true for a whole-record copy
};

} // namespace QBasic::Program
