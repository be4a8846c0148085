/*
 * Represents OUT as two INTEGER expressions, one for the port and one for the data value. Both are
 * checked to be non-null at construction, so the accessors return references and callers never
 * test for null.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// OUT port, data.
class COutInstruction final : public CInstruction
{
public:
    COutInstruction(CExpressionPtr aPortExpression, CExpressionPtr aDataExpression)
        : mPortExpression(std::move(aPortExpression)), mDataExpression(std::move(aDataExpression))
    {
        // Both operands are required; there is no default port or default value.
        Util::Require(mPortExpression != nullptr, "COutInstruction has its PortExpression");
        Util::Require(mDataExpression != nullptr, "COutInstruction has its DataExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::Out; }

    const CExpression& PortExpression() const { return *mPortExpression; }
    const CExpression& DataExpression() const { return *mDataExpression; }

private:
    CExpressionPtr mPortExpression; // INTEGER
    CExpressionPtr mDataExpression; // INTEGER
};

} // namespace QBasic::Program
