#pragma once

#include "qbasic/Interpreter/CValueStack.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CExpression.h"

namespace QBasic::Interpreter
{

class CInterpreter;

// Evaluates an expression that cannot suspend (no FUNCTION of the program, no INKEY$) in one
// pass over its evaluation order, without the bookkeeping that resuming needs. It takes the
// same steps as CExpressionInterpreter (see CStepRunner), so both give the same results and
// errors. The operand stack is kept between evaluations: evaluating allocates nothing once it
// has grown.
class CStraightEvaluator
{
public:
    // Stores the value in aResult; false after an error. Requires !aExpression.CanSuspend().
    bool Evaluate(CInterpreter& aCore, const Program::CExpression& aExpression, Program::CValue& aResult);

private:
    CValueStack mOperands;
};

} // namespace QBasic::Interpreter
