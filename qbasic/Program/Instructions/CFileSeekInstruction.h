/*
 * Represents SEEK as two INTEGER expressions: one for the file number and one for the new 1-based
 * position. Both are checked to be non-null at construction, so the accessors return references.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// SEEK: moves a file's position (1-based).
class CFileSeekInstruction final : public CInstruction
{
public:
    CFileSeekInstruction(CExpressionPtr aNumberExpression, CExpressionPtr aPositionExpression)
        : mNumberExpression(std::move(aNumberExpression)), mPositionExpression(std::move(aPositionExpression))
    {
        Util::Require(mNumberExpression != nullptr, "CFileSeekInstruction has its NumberExpression");
        Util::Require(mPositionExpression != nullptr, "CFileSeekInstruction has its PositionExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::FileSeek; }

    const CExpression& NumberExpression() const { return *mNumberExpression; }
    // Positions are 1-based, so a position that evaluates to 1 means the start of the file.
    const CExpression& PositionExpression() const { return *mPositionExpression; }

private:
    CExpressionPtr mNumberExpression;   // INTEGER
    CExpressionPtr mPositionExpression; // INTEGER
};

} // namespace QBasic::Program
