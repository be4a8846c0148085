/*
 * One constant in a compiled expression, held as a leaf unit; CExpression::Value returns it when
 * the constant stands alone.
 */
#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CUnit.h"

namespace QBasic::Program
{

// A constant.
class CValueUnit final : public CUnit
{
public:
    explicit CValueUnit(CValue aValue);

    const CValue& Value() const { return mValue; }

private:
    CValue mValue;
};

} // namespace QBasic::Program
