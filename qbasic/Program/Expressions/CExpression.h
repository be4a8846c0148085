#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/CUnit.h"

#include <memory>
#include <vector>

namespace QBasic::Program
{

// A compiled expression: its units in prefix order (an operator before the units
// of its left and then its right operand; function and variable units are leaves
// holding their own argument and subscript expressions) and the type its value is
// converted to when it is the outermost expression of an evaluation. Example:
// A + B * 2 is [Add, A, Multiply, B, 2].
class CExpression
{
public:
    // Requires at least one unit, none of them null.
    CExpression(std::vector<CUnitPtr> aUnits, EPrimitiveType aResultType);
    // Shared by the instructions and units that hold it (CExpressionPtr), never copied.
    CExpression(const CExpression&) = delete;
    CExpression& operator=(const CExpression&) = delete;

    const std::vector<CUnitPtr>& Units() const { return mUnits; }
    EPrimitiveType ResultType() const { return mResultType; }
    // The constant when the expression is exactly one value unit; else null.
    const CValue* Value() const;

private:
    std::vector<CUnitPtr> mUnits;
    EPrimitiveType mResultType;
};

using CExpressionPtr = std::shared_ptr<const CExpression>;

} // namespace QBasic::Program
