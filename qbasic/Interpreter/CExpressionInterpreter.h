#pragma once

#include "qbasic/Interpreter/CValueStack.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CExpression.h"

#include <cstddef>

namespace QBasic::Interpreter
{

class CInterpreter;

// Evaluates one compiled expression in a single pass over its evaluation order that can stop
// in the middle (INKEY$ waiting for a key, a call of a FUNCTION of the program) and go on at
// the same step on a later Execute: the step and the value stack are all it needs to resume.
// Each frame owns one and reuses it for every suspendable expression of its instructions:
// once its stack has grown, evaluating allocates nothing.
class CExpressionInterpreter
{
public:
    // Begins evaluating aExpression, dropping whatever a previous evaluation left.
    void Start(const Program::CExpression& aExpression);

    // True when the value is ready; false when evaluation stopped: an error was reported, a
    // built-in waits for a key, or a FUNCTION call was requested (the core tells them apart).
    bool Execute(CInterpreter& aCore);

    // Requires a completed evaluation.
    const Program::CValue& GetResult() const;

private:
    const Program::CExpression* mExpression = nullptr;
    // The next step of mExpression's evaluation order.
    std::size_t mStep = 0;
    // The step is a FUNCTION whose call has been made; its result is due.
    bool mFunctionGetResult = false;
    CValueStack mValues;
};

} // namespace QBasic::Interpreter
