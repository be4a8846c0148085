/*
 * Represents OPEN as three pieces: a STRING path expression, a fixed file mode, and an INTEGER
 * expression for the file number the file is bound to. The path and number are expressions,
 * checked to be non-null at construction. The mode is an enum chosen when the statement is parsed.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "qbasic/Program/Instructions/EFileMode.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// OPEN path FOR mode AS #number.
class CFileOpenInstruction final : public CInstruction
{
public:
    CFileOpenInstruction(CExpressionPtr aPathExpression, EFileMode aMode, CExpressionPtr aNumberExpression)
        : mPathExpression(std::move(aPathExpression)), mMode(aMode),
          mNumberExpression(std::move(aNumberExpression))
    {
        Util::Require(mPathExpression != nullptr, "CFileOpenInstruction has its PathExpression");
        Util::Require(mNumberExpression != nullptr, "CFileOpenInstruction has its NumberExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::FileOpen; }

    const CExpression& PathExpression() const { return *mPathExpression; }
    // The mode is stored exactly as given. Nothing here checks it against the path or the number,
    // and it cannot change once the instruction is built.
    EFileMode Mode() const { return mMode; }
    const CExpression& NumberExpression() const { return *mNumberExpression; }

private:
    CExpressionPtr mPathExpression; // STRING
    EFileMode mMode;
    CExpressionPtr mNumberExpression; // INTEGER
};

} // namespace QBasic::Program
