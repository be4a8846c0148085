#pragma once

#include "qbasic/Interpreter/CCallStack.h"
#include "qbasic/Interpreter/CStackFrame.h"
#include "qbasic/Interpreter/CVariableCollection.h"
#include "qbasic/Program/CName.h"
#include "qbasic/Program/CReference.h"
#include "qbasic/Program/CType.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/System/IErrorSink.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace QBasic::Interpreter
{

// The one way to find a variable's slot: by name in the running procedure (or among the
// shared variables), or through a reference taken earlier, in any frame on the call stack.
// A by-reference or array parameter leads on to the caller's variable, and the running
// FUNCTION's own name to the result slot in its own frame. A subscript out of range is
// reported through the error sink; the slot is then null.
//
// Slots stay valid until frames are pushed or popped or their array is resized, so an
// operation finds its slot, uses it and forgets it.
class CVariableAddressing final
{
public:
    // Both outlive the addressing; the stack is never empty while slots are found.
    CVariableAddressing(CVariableCollection& aSharedVariables, const CCallStack& aStack,
                        System::IErrorSink& aErrors)
        : mSharedVariables(aSharedVariables), mStack(aStack), mErrors(aErrors)
    {
    }

    // The slot aName reads in the running procedure. Inline, with the rarer paths out of
    // line: it runs for every variable that the compiler could not resolve to a slot.
    Program::CValue* FindValue(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                               std::int32_t aRecordOffset)
    {
        CVariable& variable =
            (aName.Shared() ? mSharedVariables : Current().Variables()).Variable(aName.Slot());
        if (variable.HoldsReference()) [[unlikely]]
        {
            return FindReferencedValue(aName, aSubscripts, aRecordOffset);
        }
        Program::CValue* slot = variable.GetOwnSlot(aSubscripts, aRecordOffset);
        if (slot == nullptr) [[unlikely]]
        {
            mErrors.SetError(SubscriptOutOfRange);
        }
        return slot;
    }
    // The slot an assignment to aName writes: FindValue's, or the result slot for the running
    // FUNCTION's own name.
    Program::CValue* FindTarget(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                                std::int32_t aRecordOffset);
    // The slot a reference designates. References are resolved when they are taken, so a
    // parameter's stored reference has already been followed. Inline: a loop steps its
    // variable through it.
    Program::CValue* FindSlot(const Program::CReference& aReference)
    {
        if (IsFunctionResult(aReference.Name())) [[unlikely]]
        {
            return &FunctionResultSlot();
        }
        CVariableCollection* collection = Collection(aReference.Name(), aReference.StackFrame());
        Program::CValue* slot =
            collection == nullptr ? nullptr
                                  : collection->Variable(aReference.Name().Slot())
                                        .GetReference(aReference.Subscripts(), aReference.RecordOffset());
        if (slot == nullptr) [[unlikely]]
        {
            mErrors.SetError(SubscriptOutOfRange);
        }
        return slot;
    }
    // Stores aValue, of the slot's type, where the reference leads. False after an error.
    bool Assign(const Program::CReference& aTarget, Program::CValue aValue);

    // A reference to the whole array aName in the running procedure (or the shared variables).
    Program::CReference TakeArrayReference(const Program::CName& aName, const Program::CType& aType) const;
    // A reference to one slot of aName: subscripts (empty for a scalar), record leaf (0
    // otherwise), and the type of what is designated. aName and aType must belong to the
    // program (CReference borrows them).
    Program::CReference TakeReference(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                                      std::int32_t aRecordOffset, const Program::CType& aType) const;

    // The array aName declares in the running procedure, or the caller's array an array
    // parameter designates.
    CVariable& FindArray(const Program::CName& aName);
    // The variable a resolved reference designates (not the running FUNCTION's result); null
    // when it names no variable of a frame on the stack.
    CVariable* FindVariable(const Program::CReference& aReference) const
    {
        CVariableCollection* collection = Collection(aReference.Name(), aReference.StackFrame());
        return collection == nullptr ? nullptr : &collection->Variable(aReference.Name().Slot());
    }
    // The variable a reference leads to and the slot of its byte view that the reference
    // starts at; null after an error. The running FUNCTION's result is no variable: ask
    // IsFunctionResult and FunctionResultSlot first.
    CVariable* FindDataStart(const Program::CReference& aReference, std::int32_t& aStartSlot);
    // The reference still designates a variable: its frame is on the stack and its call is
    // aCall (see CStackFrame::mCall), so a later call at the same depth is not taken for it.
    bool Designates(const Program::CReference& aReference, std::uint64_t aCall) const;
    // The call that the frame of a reference to a local runs; 0 for a shared variable.
    std::uint64_t CallOf(const Program::CReference& aReference) const;

    // A FUNCTION assigns its result by writing its own name.
    bool IsFunctionResult(const Program::CName& aName) const
    {
        return aName.IsFunctionResult() && Current().IsFunction();
    }
    // The running FUNCTION's result slot, first in its frame's operands, as a variable of the
    // FUNCTION's type for the statements that use its name as their variable (FOR, MID$, GET,
    // PUT): its initial value until the FUNCTION sets it.
    Program::CValue& FunctionResultSlot();

    // The identifier of the variable a reference designates, as declared.
    std::string DeclaredIdentifier(const Program::CReference& aReference) const;

    // The error of an element whose subscripts lie outside its array's bounds.
    static constexpr const char* SubscriptOutOfRange = "Subscript out of range.";

private:
    CStackFrame& Current() const { return *mStack.back(); }
    std::int32_t CurrentFrameIndex() const { return static_cast<std::int32_t>(mStack.size()) - 1; }
    // The collection that holds aName's variable: the shared one or that of a frame.
    CVariableCollection* Collection(const Program::CName& aName, std::int32_t aStackFrame) const
    {
        CVariableCollection* collection = nullptr;
        if (aName.Shared())
        {
            collection = &mSharedVariables;
        }
        else if (aStackFrame >= 0 && static_cast<std::size_t>(aStackFrame) < mStack.size())
        {
            collection = &mStack[static_cast<std::size_t>(aStackFrame)]->Variables();
        }
        return collection != nullptr && aName.Slot() < collection->Size() ? collection : nullptr;
    }
    // Follows a by-reference or array parameter to the variable it designates, so that a
    // reference handed on never leads to another reference.
    Program::CReference Resolve(const Program::CReference& aReference) const;
    // FindValue for a parameter bound to the caller's variable or array.
    Program::CValue* FindReferencedValue(const Program::CName& aName,
                                         std::span<const std::int32_t> aSubscripts, std::int32_t aRecordOffset);

    CVariableCollection& mSharedVariables;
    const CCallStack& mStack;
    System::IErrorSink& mErrors;
};

} // namespace QBasic::Interpreter
