#pragma once

#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/CUnit.h"
#include "qbasic/Program/Expressions/EUnaryOperator.h"

namespace QBasic::Program
{

// A unary operator; in prefix order its operand's units follow it.
class CUnaryOperatorUnit final : public CUnit
{
public:
    CUnaryOperatorUnit(EUnaryOperator aOperator, EPrimitiveType aResultType)
        : CUnit(EUnitType::UnaryOperator), mOperator(aOperator), mResultType(aResultType)
    {
    }

    EUnaryOperator Operator() const { return mOperator; }
    EPrimitiveType ResultType() const { return mResultType; }

private:
    EUnaryOperator mOperator;
    EPrimitiveType mResultType;
};

} // namespace QBasic::Program
