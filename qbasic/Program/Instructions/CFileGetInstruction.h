/*
 * Represents GET # as two expressions: the file number and the target variable in reference form.
 * The file-number expression chooses the open file, and the target names the variable whose bytes
 * are filled from it. Both are checked to be non-null at construction, so the two accessors return
 * references.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// GET #: reads the target variable's bytes from a file.
class CFileGetInstruction final : public CInstruction
{
public:
    CFileGetInstruction(CExpressionPtr aFileNumberExpression, CExpressionPtr aTargetExpression)
        : mFileNumberExpression(std::move(aFileNumberExpression)),
          mTargetExpression(std::move(aTargetExpression))
    {
        Util::Require(mFileNumberExpression != nullptr, "CFileGetInstruction has its FileNumberExpression");
        // The target is required because a GET with no variable would have nowhere to put the
        // bytes it reads.
        Util::Require(mTargetExpression != nullptr, "CFileGetInstruction has its TargetExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::FileGet; }

    const CExpression& FileNumberExpression() const { return *mFileNumberExpression; }
    const CExpression& TargetExpression() const { return *mTargetExpression; }

private:
    CExpressionPtr mFileNumberExpression; // INTEGER
    CExpressionPtr mTargetExpression;     // reference form
};

} // namespace QBasic::Program
