#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CExpression.h"

#include <cstddef>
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
        // Where that unit's subscripts or arguments start on the value stack: those collected
        // so far lie from here to the top, and its value takes the place of the first.
        std::size_t mUnitBase = 0;
        // The unit at mUnitIndex is a FUNCTION whose call has been made; its result is due.
        bool mFunctionGetResult = false;
    };

    void Push(const Program::CExpression& aExpression);
    // Processes the unit at the top stack's mUnitIndex. Returns false when evaluation stops;
    // sets aNested when a subscript or argument expression was pushed instead.
    bool ProcessUnit(CInterpreter& aCore, bool& aNested);
    // Collects the subscripts or arguments of the top stack's unit that are still missing.
    // Those that cannot suspend are evaluated in one go; the first that can is pushed
    // (aNested set, false returned) and lands in its place when it finishes. False after an
    // error too.
    bool Collect(CInterpreter& aCore, const std::vector<Program::CExpressionPtr>& aExpressions, bool& aNested);
    // Takes the next value slot, growing the stack when it is full.
    Program::CValue& PushSlot()
    {
        if (mTop == mValues.size()) [[unlikely]]
        {
            mValues.emplace_back();
        }
        return mValues[mTop++];
    }
    // The unit at the top stack's mUnitIndex is done, its value on top: on to the next one.
    void NextUnit()
    {
        CStack& stack = mStacks[mDepth - 1];
        --stack.mUnitIndex;
        stack.mUnitBase = mTop;
    }

    // Entries below mDepth are in use; those above keep their buffers for reuse.
    std::vector<CStack> mStacks;
    std::size_t mDepth = 0;
    // The operands of every stack and the subscripts and arguments being collected, in one
    // stack: a finished nested expression leaves its value right where the unit below
    // collects it. Slots from mTop on are free; popping only lowers mTop and a slot is
    // overwritten when it is taken again, so values are never moved or destroyed one by one.
    std::vector<Program::CValue> mValues;
    std::size_t mTop = 0;
};

} // namespace QBasic::Interpreter
