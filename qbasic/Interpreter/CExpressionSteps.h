#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"

#include <span>

namespace QBasic::Interpreter
{

class CInterpreter;

// The actions on single units that both ways of evaluating an expression share: the straight
// path for expressions that cannot suspend and the resumable one. Sharing them is what makes
// the two give the same results and the same errors. Every action returns the null value
// (or false) after reporting an error. They work on the core itself rather than on IInterpreterState:
// reading a variable is the hottest path of the interpreter and needs no virtual calls.
class CExpressionSteps
{
public:
    // A variable unit with its subscript values: stores the variable's value, or the Reference
    // or ArrayReference that designates it, in aResult; false after an error. aResult may be
    // one of aSubscripts: they are read before it is written.
    static bool Variable(CInterpreter& aCore, const Program::CVariableUnit& aUnit,
                         std::span<const Program::CValue> aSubscripts, Program::CValue& aResult);

    // Stores the result in aResult, which may be one of the operands: they are read before it
    // is written.
    static bool Binary(CInterpreter& aCore, const Program::CBinaryOperatorUnit& aUnit,
                       const Program::CValue& aLeft, const Program::CValue& aRight, Program::CValue& aResult);

    static Program::CValue Unary(CInterpreter& aCore, const Program::CUnaryOperatorUnit& aUnit,
                                 const Program::CValue& aOperand);

    // Converts the value of a finished expression, in place, to the type it was compiled to;
    // false after an error. References pass unchanged. Nested expressions (subscripts,
    // arguments) are converted too: a subscript becomes an INTEGER and an argument gets its
    // parameter's type, as QBasic does when a SINGLE is passed where an INTEGER is declared.
    static bool Finish(CInterpreter& aCore, const Program::CExpression& aExpression, Program::CValue& aValue);
};

} // namespace QBasic::Interpreter
