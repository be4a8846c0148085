#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"

namespace QBasic::Program
{

// DEF SEG: selects the variable BLOAD writes into, or clears the selection.
class CDefSegInstruction final : public CInstruction
{
public:
    explicit CDefSegInstruction(CExpressionPtr aAddressExpression)
        : mAddressExpression(std::move(aAddressExpression))
    {
    }

    EInstructionKind Kind() const override { return EInstructionKind::DefSeg; }

    const CExpression* AddressExpression() const { return mAddressExpression.get(); }

private:
    CExpressionPtr mAddressExpression; // a REFERENCE value (from VARSEG); null clears the selection
};

} // namespace QBasic::Program
