/*
 * Represents REDIM of a one-dimensional array as the array's name plus one INTEGER expression for
 * the new upper bound. Both are checked to be non-null at construction. Only one subscript
 * expression is stored, so this class cannot describe a multi-dimensional REDIM.
 */
#pragma once

#include "qbasic/Program/CName.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// REDIM of a one-dimensional array.
class CRedimInstruction final : public CInstruction
{
public:
    CRedimInstruction(CNamePtr aName, CExpressionPtr aSubscriptExpression)
        : mName(std::move(aName)), mSubscriptExpression(std::move(aSubscriptExpression))
    {
        Util::Require(mName != nullptr, "CRedimInstruction has its name");
        Util::Require(mSubscriptExpression != nullptr, "CRedimInstruction has its SubscriptExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::Redim; }

    const CName& Name() const { return *mName; }
    // The class records only an upper bound and no lower bound.
    const CExpression& SubscriptExpression() const { return *mSubscriptExpression; }

private:
    CNamePtr mName;                      // the array
    CExpressionPtr mSubscriptExpression; // INTEGER: the new upper bound
};

} // namespace QBasic::Program
