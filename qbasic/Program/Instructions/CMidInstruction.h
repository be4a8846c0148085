/*
 * Represents the MID$ statement as three expressions: a STRING variable in reference form, a
 * 1-based INTEGER start position, and the STRING replacement. All three are checked to be non-null
 * at construction. The class stores no length expression, only target, start and replacement.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// The MID$ statement: overwrites bytes of a STRING variable.
class CMidInstruction final : public CInstruction
{
public:
    CMidInstruction(CExpressionPtr aTargetExpression, CExpressionPtr aStartExpression,
                    CExpressionPtr aExpression)
        : mTargetExpression(std::move(aTargetExpression)), mStartExpression(std::move(aStartExpression)),
          mExpression(std::move(aExpression))
    {
        Util::Require(mTargetExpression != nullptr, "CMidInstruction has its TargetExpression");
        Util::Require(mStartExpression != nullptr, "CMidInstruction has its StartExpression");
        // The replacement is required because it supplies the bytes written into the target.
        Util::Require(mExpression != nullptr, "CMidInstruction has its Expression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::Mid; }

    const CExpression& TargetExpression() const { return *mTargetExpression; }
    // The start is 1-based: in "ABCDE", a start of 3 addresses the "C".
    const CExpression& StartExpression() const { return *mStartExpression; }
    const CExpression& Expression() const { return *mExpression; }

private:
    CExpressionPtr mTargetExpression; // reference form, a STRING variable
    CExpressionPtr mStartExpression;  // INTEGER, 1-based
    CExpressionPtr mExpression;       // STRING, the replacement
};

} // namespace QBasic::Program
