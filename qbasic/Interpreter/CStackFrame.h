#pragma once

#include "qbasic/Interpreter/CExpressionInterpreter.h"
#include "qbasic/Interpreter/CInstructionInterpreterPool.h"
#include "qbasic/Interpreter/CVariableCollection.h"
#include "qbasic/Program/CProcedure.h"
#include "qbasic/Program/CValue.h"

#include <cstdint>
#include <vector>

namespace QBasic::Interpreter
{

// One active procedure on the interpreter's call stack: where it is, the state of its
// current instruction and of a suspended expression, its variables and scratch slots.
// Frames are reused for later calls of the same procedure, so the interpreter objects and
// buffers they hold are allocated once.
class CStackFrame
{
public:
    explicit CStackFrame(const Program::CProcedure& aProcedure);

    CStackFrame(const CStackFrame&) = delete;
    CStackFrame& operator=(const CStackFrame&) = delete;

    const Program::CProcedure& Procedure() const { return *mProcedure; }
    // A FUNCTION's frame, which hands a result to its caller; false for a SUB or the main code.
    bool IsFunction() const { return mFunction; }
    CVariableCollection& Variables() { return mVariables; }
    const CVariableCollection& Variables() const { return mVariables; }

    // Makes a frame that has returned ready for a new call: fresh variables with their
    // initial values, the first instruction, nothing pending.
    void Restart();

    // The current instruction's execution state; null while it has not started.
    IInstructionInterpreter* mInstructionInterpreter = nullptr;
    // Hands out the instruction interpreters.
    CInstructionInterpreterPool mInterpreters;
    // The resumable evaluation of the current instruction's expression.
    CExpressionInterpreter mExpression;
    // mExpression is suspended (a key wait or a FUNCTION call) and must be resumed first.
    bool mExpressionSuspended = false;
    std::int32_t mInstructionIndex = 0;
    // 0 when the instruction starts, +1 per completed expression.
    std::int32_t mInstructionStage = 0;
    // The result of the last FUNCTION called from this frame; null until it is set.
    Program::CValue mReturnValue;
    // Scratch slots for FOR and SELECT, StackSize() of them.
    std::vector<Program::CValue> mStack;

private:
    const Program::CProcedure* mProcedure;
    bool mFunction;
    CVariableCollection mVariables;
};

} // namespace QBasic::Interpreter
