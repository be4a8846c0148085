/*
 * Records a CLOSE statement as a single file-number expression. The expression is checked to be
 * non-null when the object is built, so FileNumberExpression can return a reference without a null
 * test.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// CLOSE of one file number.
class CFileCloseInstruction final : public CInstruction
{
public:
    explicit CFileCloseInstruction(CExpressionPtr aFileNumberExpression)
        : mFileNumberExpression(std::move(aFileNumberExpression))
    {
        Util::Require(mFileNumberExpression != nullptr, "CFileCloseInstruction has its FileNumberExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::FileClose; }

    // This dereferences without a check; the constructor's Require is what makes that valid.
    const CExpression& FileNumberExpression() const { return *mFileNumberExpression; }

private:
    CExpressionPtr mFileNumberExpression; // INTEGER
};

} // namespace QBasic::Program
