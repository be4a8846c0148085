#pragma once

#include "qbasic/Interpreter/CFramePool.h"
#include "qbasic/Interpreter/Machine/CCompiledProcedure.h"
#include "qbasic/Program/CProgram.h"
#include "qbasic/Program/CValue.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace QBasic::Interpreter
{
class CInterpreter;
class CStackFrame;
class CVariable;
} // namespace QBasic::Interpreter

namespace QBasic::Interpreter::Machine
{

// Runs flat code (see CCompiler) in one dispatch loop.
//
// A call pushes a frame on the interpreter's call stack and goes on in the same loop; a
// Return pops it, and a FUNCTION's result, kept in the first slot of its frame, is then the
// caller's top operand. Nothing recurses on the host's stack, so stopping anywhere (a key
// wait inside a FUNCTION inside an expression, a breakpoint, an error) keeps no more than
// each frame's program counter and its operands, which live in one shared operand stack: a
// frame's slots start where its caller's arguments were.
//
// Each operation's handler jumps straight to the next one's; the dispatch loop's registers
// (program counter, operand pointer, frame, locals) are plain locals so that they stay in
// machine registers.
class CMachine
{
public:
    // Compiles every procedure of the program; the interpreter's main frame starts the run.
    CMachine(CInterpreter& aCore, const Program::CProgram& aProgram);
    ~CMachine();

    CMachine(const CMachine&) = delete;
    CMachine& operator=(const CMachine&) = delete;

    // Step's contract: true when the program has ended or failed; false when it waits for a
    // key, stopped at a breakpoint, or spent aBudget (see below) and is still running.
    //
    // The budget counts the jumps taken and the calls made: the only ways code repeats, so a
    // program that never waits for a key still returns. The run can stop at any operation,
    // so it stops right there and goes on from there on the next Run.
    bool Run(std::int64_t aBudget);
    // Stops the run before every instruction of the 0-based source line aLine.
    void AddBreakpoint(std::int32_t aLine);

private:
    // Why the dispatch loop stopped.
    enum class EExit
    {
        Ended,     // the main code ran past its end
        Waiting,   // INKEY$ found no key
        Stopped,   // a breakpoint
        Spent,     // the budget ran out
        Failed,    // a run-time error, reported
    };

    // Runs the frame on top of the call stack, and the frames it calls or returns to, until
    // the run stops or has taken aBudget jumps and calls.
    EExit Execute(std::int64_t aBudget);
    // Pushes the frame of a call whose aCount arguments start at aArguments, the top operands
    // of the running frame, and returns it; null after an error.
    CStackFrame* Call(Program::CValue* aArguments, std::int32_t aProcedure, std::int32_t aCount);
    // The slot a parameter bound to the caller's variable reads and writes, when the machine
    // may hold it for the whole call: the caller's scalar or record. Null when the slot must
    // be found on each access (an element of an array, which REDIM may move, or a FUNCTION's
    // result).
    Program::CValue* ReferredSlot(const CVariable& aParameter);
    // The slot of a parameter whose slot ReferredSlot left to be found on each access (the
    // unit reads it); null after an error.
    const Program::CValue* FindParameter(const Program::CVariableUnit& aUnit);
    // Pops a frame that ran past its end and returns its caller, whose top operand is a
    // FUNCTION's result already (see CallFunction).
    CStackFrame* Return();
    // Records where aFrame failed, the operation before aNext with its operands up to aTop,
    // so that ErrorLine and ErrorPos name the instruction; aMessage, when given, is the error.
    EExit Fail(CStackFrame& aFrame, const SOperation* aNext, Program::CValue* aTop,
               const char* aMessage = nullptr);
    // Leaves aFrame with its state saved (see Save) and says why.
    EExit Leave(CStackFrame& aFrame, const SOperation* aResume, Program::CValue* aTop, EExit aExit);
    // Saves the dispatch loop's registers into aFrame: the operation at aResume runs next, its
    // operands end below aTop.
    void Save(CStackFrame& aFrame, const SOperation* aResume, Program::CValue* aTop);
    // Room for aCount more operands from aFrom on. Inline: every call makes sure of it.
    void Reserve(const Program::CValue* aFrom, std::int32_t aCount)
    {
        // One spare slot: an operation may write the slot above the top before it counts it.
        if (aFrom + aCount + 1 > mOperandsEnd) [[unlikely]]
        {
            Grow(aFrom, aCount);
        }
    }
    // Reserve's slow path: a larger operand stack, and every frame's registers moved onto it.
    void Grow(const Program::CValue* aFrom, std::int32_t aCount);

    // A SUB or FUNCTION: its code and the frames its calls run in.
    struct SProcedure
    {
        std::unique_ptr<CCompiledProcedure> mCode;
        std::unique_ptr<CFramePool> mFrames;
    };

    CInterpreter& mCore;
    std::unique_ptr<CCompiledProcedure> mMain;
    // By procedure index; both null for a procedure declared without a body.
    std::vector<SProcedure> mProcedures;
    // The operands of every frame on the call stack, the current frame's on top. The frames
    // point into it: it only grows in Grow, which moves their pointers along.
    std::vector<Program::CValue> mOperands;
    const Program::CValue* mOperandsEnd = nullptr;
};

} // namespace QBasic::Interpreter::Machine
