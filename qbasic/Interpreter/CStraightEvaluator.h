#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CExpression.h"

#include <vector>

namespace QBasic::Interpreter
{

class CInterpreter;

// Evaluates an expression that cannot suspend (no FUNCTION of the program, no INKEY$) in one
// pass, without the bookkeeping that resuming needs. It visits the units in the same order
// as CExpressionInterpreter and acts on them through the same CExpressionSteps, so both give
// the same results and errors. The operand stack is kept between evaluations: evaluating
// allocates nothing once it has grown.
class CStraightEvaluator
{
public:
    // Stores the value in aResult; false after an error. Requires !CExpressionSteps::CanSuspend.
    bool Evaluate(CInterpreter& aCore, const Program::CExpression& aExpression, Program::CValue& aResult);

private:
    // Evaluates aExpression (a nested one too) and pushes its finished value.
    bool Push(CInterpreter& aCore, const Program::CExpression& aExpression);
    // Drops the operands from aFirst on: the subscripts or arguments a unit has consumed.
    void DropFrom(std::size_t aFirst);

    std::vector<Program::CValue> mOperands;
};

} // namespace QBasic::Interpreter
