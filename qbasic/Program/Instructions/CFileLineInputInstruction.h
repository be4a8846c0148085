/*
 * Represents LINE INPUT # as a file-number expression and a STRING variable in reference form,
 * which receives one line read from that file. Both expressions are checked to be non-null at
 * construction, so the accessors return references and callers never test for null.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// LINE INPUT #: reads one line of a file into a STRING variable.
class CFileLineInputInstruction final : public CInstruction
{
public:
    CFileLineInputInstruction(CExpressionPtr aFileNumberExpression, CExpressionPtr aTargetExpression)
        : mFileNumberExpression(std::move(aFileNumberExpression)),
          mTargetExpression(std::move(aTargetExpression))
    {
        // The file number is required; this class has no form of LINE INPUT that reads from the
        // keyboard instead of a numbered file.
        Util::Require(mFileNumberExpression != nullptr,
                      "CFileLineInputInstruction has its FileNumberExpression");
        Util::Require(mTargetExpression != nullptr, "CFileLineInputInstruction has its TargetExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::FileLineInput; }

    const CExpression& FileNumberExpression() const { return *mFileNumberExpression; }
    const CExpression& TargetExpression() const { return *mTargetExpression; }

private:
    CExpressionPtr mFileNumberExpression; // INTEGER
    CExpressionPtr mTargetExpression;     // reference form, a STRING variable
};

} // namespace QBasic::Program
