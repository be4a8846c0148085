/*
 * Represents a BLOAD statement by its file-name expression alone, which must be present. The
 * destination is not stored in the instruction; it comes from the variable selected by DEF SEG.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// BLOAD: loads a file's bytes into the variable selected by DEF SEG.
class CBLoadInstruction final : public CInstruction
{
public:
    explicit CBLoadInstruction(CExpressionPtr aFileNameExpression)
        : mFileNameExpression(std::move(aFileNameExpression))
    {
        Util::Require(mFileNameExpression != nullptr, "CBLoadInstruction has its FileNameExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::BLoad; }

    // Dereferences the pointer the constructor checked, so callers always get a valid reference.
    const CExpression& FileNameExpression() const { return *mFileNameExpression; }

private:
    CExpressionPtr mFileNameExpression; // STRING
};

} // namespace QBasic::Program
