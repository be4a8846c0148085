#pragma once

#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/CUnit.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"

namespace QBasic::Program
{

// A binary operator; in prefix order its left operand's units follow it, then
// its right operand's.
class CBinaryOperatorUnit final : public CUnit
{
public:
    CBinaryOperatorUnit(EBinaryOperator aOperator, EPrimitiveType aResultType)
        : CUnit(EUnitType::BinaryOperator), mOperator(aOperator), mResultType(aResultType)
    {
    }

    EBinaryOperator Operator() const { return mOperator; }
    // The static type of the result, decided when the expression was compiled.
    EPrimitiveType ResultType() const { return mResultType; }

private:
    EBinaryOperator mOperator;
    EPrimitiveType mResultType;
};

} // namespace QBasic::Program
