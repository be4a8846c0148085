/*
 * Represents PUT # as a file-number expression and a source variable in reference form; the source
 * variable's bytes are written to that file. Both expressions are checked to be non-null at
 * construction, so the accessors can return references.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// PUT #: writes the source variable's bytes to a file.
class CFilePutInstruction final : public CInstruction
{
public:
    CFilePutInstruction(CExpressionPtr aFileNumberExpression, CExpressionPtr aSourceExpression)
        : mFileNumberExpression(std::move(aFileNumberExpression)),
          mSourceExpression(std::move(aSourceExpression))
    {
        Util::Require(mFileNumberExpression != nullptr, "CFilePutInstruction has its FileNumberExpression");
        // The source is required because PUT has no separate data expression; the referenced
        // variable is the only source of the bytes written.
        Util::Require(mSourceExpression != nullptr, "CFilePutInstruction has its SourceExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::FilePut; }

    const CExpression& FileNumberExpression() const { return *mFileNumberExpression; }
    const CExpression& SourceExpression() const { return *mSourceExpression; }

private:
    CExpressionPtr mFileNumberExpression; // INTEGER
    CExpressionPtr mSourceExpression;     // reference form: the variable whose bytes are written
};

} // namespace QBasic::Program
