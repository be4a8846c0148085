#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CExpression.h"

#include <cstdint>
#include <vector>

namespace QBasic::Interpreter
{

class CInterpreter;

// Evaluates one compiled expression with explicit stacks, so that it can stop in the middle
// (INKEY$ waiting for a key, a call of a FUNCTION of the program) and go on at the same unit
// on a later Execute. Each frame owns one and reuses it for every suspendable expression of
// its instructions: once its buffers have grown, evaluating allocates nothing.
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
    // One expression being evaluated: the outermost one, or a subscript or argument of a
    // unit of the expression below it.
    class CStack
    {
      public:
        const Program::CExpression* mExpression = nullptr;
        // The next unit to process; counts down from the last unit.
        std::int32_t mUnitIndex = 0;
        // The unit at mUnitIndex is a FUNCTION whose call has been made; its result is due.
        bool mFunctionGetResult = false;
        // Subscript or argument values collected for the unit at mUnitIndex.
        std::vector<Program::CValue> mValues;
        std::vector<Program::CValue> mOperands;
    };

    void Push(const Program::CExpression& aExpression);
    // A subscript or argument of the unit being processed: pushed (aNested set) when it may
    // suspend, else evaluated at once and collected. False after an error.
    bool Nested(CInterpreter& aCore, const Program::CExpression& aExpression, bool& aNested);
    // Processes the unit at the top stack's mUnitIndex. Returns false when evaluation stops;
    // sets aNested when a subscript or argument expression was pushed instead.
    bool ProcessUnit(CInterpreter& aCore, bool& aNested);

    // Entries below mDepth are in use; those above keep their buffers for reuse.
    std::vector<CStack> mStacks;
    std::size_t mDepth = 0;
    Program::CValue mResult;
};

} // namespace QBasic::Interpreter
