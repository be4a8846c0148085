#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/CUnit.h"

#include <memory>
#include <vector>

namespace QBasic::Program
{

class CExpression;

// One step of evaluating an expression in a single pass. A unit acts on the values that the
// steps before it left: a variable takes its subscripts, a function its arguments, an
// operator its operands (the left one on top). A step without a unit ends the evaluation of
// mFinished, whose value is then converted to its ResultType; an expression whose value
// has that type anyway (a constant or an operator of that type) has no such step.
struct SEvaluationStep
{
    const CUnit* mUnit;
    const CExpression* mFinished;
};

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
    // The evaluation order points at the expression itself.
    CExpression(const CExpression&) = delete;
    CExpression& operator=(const CExpression&) = delete;

    const std::vector<CUnitPtr>& Units() const { return mUnits; }
    // The units of this expression and of its subscripts and arguments as one flat list in
    // the order a single pass evaluates them: each operand, subscript and argument before
    // the unit that uses it. A + B(I) * 2 is [2, I, end of I, B, Multiply, A, Add] when Add
    // has the expression's type, else [..., Add, end].
    // Built once, so that evaluating walks no tree.
    const std::vector<SEvaluationStep>& EvaluationOrder() const { return mEvaluationOrder; }
    // True when evaluating it may have to stop half-way: it calls a FUNCTION of the program
    // or INKEY$, itself or in a subscript or argument. Decided once, as it is asked before
    // every evaluation.
    bool CanSuspend() const { return mCanSuspend; }
    EPrimitiveType ResultType() const { return mResultType; }
    // The constant when the expression is exactly one value unit; else null.
    const CValue* Value() const;

private:
    std::vector<CUnitPtr> mUnits;
    EPrimitiveType mResultType;
    std::vector<SEvaluationStep> mEvaluationOrder;
    bool mCanSuspend = false;
};

using CExpressionPtr = std::shared_ptr<const CExpression>;

} // namespace QBasic::Program
