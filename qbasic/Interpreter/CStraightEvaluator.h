#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CExpression.h"

#include <cstddef>
#include <vector>

namespace QBasic::Interpreter
{

class CInterpreter;

// Evaluates an expression that cannot suspend (no FUNCTION of the program, no INKEY$) in one
// pass over its evaluation order, without the bookkeeping that resuming needs. It visits the
// units in the same order as CExpressionInterpreter and acts on them through the same CExpressionSteps, so both give
// the same results and errors. The operand stack is kept between evaluations: evaluating
// allocates nothing once it has grown.
class CStraightEvaluator
{
public:
    // Stores the value in aResult; false after an error. Requires !aExpression.CanSuspend().
    bool Evaluate(CInterpreter& aCore, const Program::CExpression& aExpression, Program::CValue& aResult);

private:
    // Takes the next operand slot, growing the stack when it is full.
    Program::CValue& PushSlot()
    {
        if (mTop == mOperands.size()) [[unlikely]]
        {
            mOperands.emplace_back();
        }
        return mOperands[mTop++];
    }

    // The operand slots; those from mTop on are free. Popping only lowers mTop and a slot is
    // overwritten when it is taken again, so the values are never destroyed one by one.
    std::vector<Program::CValue> mOperands;
    std::size_t mTop = 0;
};

} // namespace QBasic::Interpreter
