#pragma once

#include "qbasic/Interpreter/CVariableCollection.h"
#include "qbasic/Program/CProcedure.h"
#include "qbasic/Program/CValue.h"
#include "util/Contracts.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace QBasic::Interpreter
{

class CFramePool;
namespace Machine
{
class CCompiledProcedure;
struct SOperation;
} // namespace Machine

// One active procedure on the interpreter's call stack: where its code stands, its variables
// and scratch slots. Frames are reused for later calls of the same procedure (see
// CFramePool), so the variables and buffers they hold are allocated once.
class CStackFrame
{
public:
    // aPool is the pool the frame returns to; null for the main code's frame. The arrays
    // take their slots from aBudget (see CVariable).
    CStackFrame(const Program::CProcedure& aProcedure, CFramePool* aPool, CArrayBudget* aBudget = nullptr);

    CStackFrame(const CStackFrame&) = delete;
    CStackFrame& operator=(const CStackFrame&) = delete;

    const Program::CProcedure& Procedure() const { return *mProcedure; }
    // A FUNCTION's frame, which hands a result to its caller; false for a SUB or the main code.
    bool IsFunction() const { return mFunction; }
    CVariableCollection& Variables() { return mVariables; }
    const CVariableCollection& Variables() const { return mVariables; }
    CFramePool* Pool() const { return mPool; }

    // Locals to reset when the frame is taken for a new call (see Restart).
    bool Resets() const { return mResets; }
    // Makes a frame that has returned ready for a new call: every local that is no parameter
    // back to its initial values, no scratch values. The parameters keep what the last call
    // bound until Bind overwrites them. Inline: it runs for every call.
    void Restart()
    {
        mInstruction = nullptr;
        // Every call binds all parameters, so resetting them first would be wasted work; a
        // procedure with no other locals and no FOR or SELECT has nothing to reset.
        if (mResets) [[unlikely]]
        {
            std::fill(mStack.begin(), mStack.end(), Program::CValue());
            mVariables.Reset(static_cast<std::int32_t>(mParameterCount));
        }
    }
    // Binds parameter i (slot i) to aArguments[i], one argument per parameter: a value of its
    // type, which moves into the parameter, or the Reference or ArrayReference that leads to
    // the caller's variable. Each parameter's slot (see mParameterSlots) is found in the same
    // pass: its own value, or aReferredSlot(parameter) for a reference. Inline: it runs for
    // every call. The numbers nearly every call passes are copied until an argument is
    // anything else; the rest then takes the general way, out of line, so that the numbers'
    // loop calls nothing and needs few registers in the machine's dispatch loop.
    template <typename FReferredSlot>
    [[gnu::always_inline]] void Bind(std::span<Program::CValue> aArguments, FReferredSlot&& aReferredSlot)
    {
        Util::Require(aArguments.size() == mParameterCount, "one argument per parameter");
        Program::CValue** slots = mParameterSlots.data();
        const SOwnSlot* own = mOwnSlots.data();
        for (std::size_t index = 0; index < aArguments.size(); ++index)
        {
            const Program::CValue& argument = aArguments[index];
            if (!argument.Is(own[index].mKind) || !own[index].mSlot->TryCopyNumber(argument)) [[unlikely]]
            {
                BindFrom(index, aArguments, aReferredSlot);
                return;
            }
            slots[index] = own[index].mSlot;
        }
    }

    // The instruction that failed, set when the frame stops on a run-time error: the run's
    // error names its line and column.
    const Program::IInstruction* mInstruction = nullptr;
    // The call the frame runs, a number no other call of the run has (0 for the main code):
    // what a reference to a local keeps to tell its own frame from a later one at its depth.
    std::uint64_t mCall = 0;
    // Scratch slots for FOR and SELECT, StackSize() of them.
    std::vector<Program::CValue> mStack;
    // The procedure's flat code (see Machine::CMachine), and the dispatch loop's registers
    // while the frame waits for a call or a key: the next operation, the frame's first slot in
    // the machine's operand stack and the slot above its last operand. The first slot holds a
    // FUNCTION's result, which a call sets to its initial value; the operands follow it.
    const Machine::CCompiledProcedure* mCode = nullptr;
    const Machine::SOperation* mResume = nullptr;
    Program::CValue* mBase = nullptr;
    Program::CValue* mTop = nullptr;
    // Per parameter, the slot flat code reads and writes it through, found once per call;
    // null where it is found on each access (see Machine::CMachine::ReferredSlot).
    std::vector<Program::CValue*> mParameterSlots;

private:
    // Bind's general way, for the arguments from aFirst on.
    template <typename FReferredSlot>
    [[gnu::noinline]] void BindFrom(std::size_t aFirst, std::span<Program::CValue> aArguments,
                                    FReferredSlot& aReferredSlot)
    {
        Program::CValue** slots = mParameterSlots.data();
        for (std::size_t index = aFirst; index < aArguments.size(); ++index)
        {
            Program::CValue& argument = aArguments[index];
            if (argument.HoldsReference())
            {
                CVariable& parameter = mVariables.Compiled(static_cast<std::int32_t>(index));
                parameter.BindReference(argument);
                slots[index] = aReferredSlot(static_cast<const CVariable&>(parameter));
                continue;
            }
            const SOwnSlot& own = mOwnSlots[index];
            Util::Require(argument.Is(own.mKind), "an argument fits its parameter");
            *own.mSlot = std::move(argument);
            slots[index] = own.mSlot;
        }
    }

    // Where a parameter keeps a value argument: its own first slot, which stays put for as
    // long as the frame lives, and the kind of value it takes (see CVariable::BoundKind).
    struct SOwnSlot
    {
        Program::CValue* mSlot;
        Program::EPrimitiveType mKind;
    };

    const Program::CProcedure* mProcedure;
    CFramePool* mPool;
    bool mFunction;
    std::size_t mParameterCount;
    CVariableCollection mVariables;
    // One per parameter.
    std::vector<SOwnSlot> mOwnSlots;
    // Restart has locals or scratch slots to reset.
    bool mResets;
};

} // namespace QBasic::Interpreter
