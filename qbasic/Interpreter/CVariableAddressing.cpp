/*
 * Implements the slower paths of variable addressing: assigning through a reference, taking
 * references, finding arrays and byte-view starts, and following parameters to the caller's
 * variables. A reference is built against the running frame, or frame -1 for a shared name, and is
 * resolved as it is taken. FindSlot and FindDataStart can then index the designated collection
 * directly. A missing collection or a bad subscript is reported to the error sink as
 * SubscriptOutOfRange and yields null. CallOf ties a local reference to its frame's call, so
 * Designates can tell a later call at the same depth apart.
 */
#include "qbasic/Interpreter/CVariableAddressing.h"

#include "qbasic/Program/CProcedureInfo.h"
#include "qbasic/Program/InitialValue.h"
#include "util/Contracts.h"

namespace QBasic::Interpreter
{

using Program::CReference;
using Program::CValue;
using Program::EPrimitiveType;

CValue* CVariableAddressing::FindTarget(const Program::CName& aName,
                                        std::span<const std::int32_t> aSubscripts, std::int32_t aRecordOffset)
{
    if (IsFunctionResult(aName))
    {
        return &FunctionResultSlot();
    }
    return FindValue(aName, aSubscripts, aRecordOffset);
}

bool CVariableAddressing::Assign(const CReference& aTarget, CValue aValue)
{
    CValue* slot = FindSlot(aTarget);
    if (slot == nullptr)
    {
        return false;
    }
    // A null slot accepts any value; otherwise Assign does not convert, so the value must already
    // have the slot's type.
    Util::Require(slot->IsNull() || slot->Type() == aValue.Type(), "a value of the slot's type");
    *slot = std::move(aValue);
    return true;
}

CReference CVariableAddressing::TakeArrayReference(const Program::CName& aName,
                                                   const Program::CType& aType) const
{
    // A whole-array reference has no subscripts and record offset 0; Resolve turns an array
    // parameter into a reference to the caller's array.
    return Resolve(CReference(aName, aName.Shared() ? -1 : CurrentFrameIndex(), {}, 0, aType));
}

CReference CVariableAddressing::TakeReference(const Program::CName& aName,
                                              std::span<const std::int32_t> aSubscripts, std::int32_t aRecordOffset,
                                              const Program::CType& aType) const
{
    CReference reference(aName, aName.Shared() ? -1 : CurrentFrameIndex(), aSubscripts, aRecordOffset, aType);
    // The FUNCTION's result lives in the frame's operands, not in a collection, so it is left
    // unresolved and FindSlot recognises it by name.
    if (IsFunctionResult(aName))
    {
        return reference;
    }
    return Resolve(reference);
}

CVariable& CVariableAddressing::FindArray(const Program::CName& aName)
{
    CVariableCollection* collection = Collection(aName, aName.Shared() ? -1 : CurrentFrameIndex());
    Util::Require(collection != nullptr, "a declared array");
    CVariable& array = collection->Variable(aName.Slot());
    if (!array.IsArrayReference())
    {
        return array;
    }
    // An array parameter's only slot holds the ArrayReference, which is followed one step to the
    // collection it names.
    const CReference& target = array.Values().front().Reference();
    return Collection(target.Name(), target.StackFrame())->Variable(target.Name().Slot());
}

CVariable* CVariableAddressing::FindDataStart(const CReference& aReference, std::int32_t& aStartSlot)
{
    const CReference reference = Resolve(aReference);
    CVariableCollection* collection = Collection(reference.Name(), reference.StackFrame());
    CVariable* variable = collection == nullptr ? nullptr : &collection->Variable(reference.Name().Slot());
    const std::optional<std::int32_t> start =
        variable == nullptr ? std::nullopt
                            : variable->GetOffset(reference.Subscripts(), reference.RecordOffset());
    // Both a frame no longer on the stack and a subscript or record offset outside the variable
    // end here with the same error.
    if (!start)
    {
        mErrors.SetError(SubscriptOutOfRange);
        return nullptr;
    }
    aStartSlot = *start;
    return variable;
}

bool CVariableAddressing::Designates(const CReference& aReference, std::uint64_t aCall) const
{
    return Collection(aReference.Name(), aReference.StackFrame()) != nullptr && CallOf(aReference) == aCall;
}

std::uint64_t CVariableAddressing::CallOf(const CReference& aReference) const
{
    if (aReference.Name().Shared())
    {
        // Shared variables belong to no call, so every reference to them gets 0.
        return 0;
    }
    const std::int32_t frame = aReference.StackFrame();
    Util::Require(frame >= 0 && static_cast<std::size_t>(frame) < mStack.size(), "a frame on the stack");
    return mStack[static_cast<std::size_t>(frame)]->mCall;
}

CValue& CVariableAddressing::FunctionResultSlot()
{
    // It starts with the FUNCTION's initial result: a call puts that there.
    return *Current().mBase;
}

std::string CVariableAddressing::DeclaredIdentifier(const CReference& aReference) const
{
    const CVariableCollection* collection = Collection(aReference.Name(), aReference.StackFrame());
    if (collection == nullptr)
    {
        // With no collection left to ask, the identifier carried by the name stands in.
        return aReference.Name().Identifier().Identifier();
    }
    return collection->Table().Identifier(aReference.Name().Slot()).Identifier();
}

CReference CVariableAddressing::Resolve(const CReference& aReference) const
{
    const CVariableCollection* collection = Collection(aReference.Name(), aReference.StackFrame());
    if (collection == nullptr)
    {
        return aReference;
    }
    const CVariable& variable = collection->Variable(aReference.Name().Slot());
    if (!variable.HoldsReference())
    {
        return aReference;
    }
    const CValue& first = variable.Values().front();
    if (first.Type() == EPrimitiveType::ArrayReference)
    {
        // Only the array changes; the subscripts and record offset stay those of aReference,
        // applied to the caller's array.
        const CReference& array = first.Reference();
        return CReference(array.Name(), array.StackFrame(), aReference.Subscripts(),
                          aReference.RecordOffset(), aReference.Type());
    }
    // A bound by-reference parameter.
    const CReference& target = first.Reference();
    // Record offsets add, and the target's subscripts win when it names an element. For example, a
    // parameter bound to leaf 2 of A(4), read at leaf 1, designates subscripts {4} at leaf 3.
    return CReference(target.Name(), target.StackFrame(),
                      target.Subscripts().empty() ? aReference.Subscripts() : target.Subscripts(),
                      target.RecordOffset() + aReference.RecordOffset(), aReference.Type());
}

CValue* CVariableAddressing::FindReferencedValue(const Program::CName& aName,
                                                 std::span<const std::int32_t> aSubscripts,
                                                 std::int32_t aRecordOffset)
{
    const CVariable& variable =
        (aName.Shared() ? mSharedVariables : Current().Variables()).Variable(aName.Slot());
    const std::int32_t frame = aName.Shared() ? -1 : CurrentFrameIndex();
    // The designated type is taken from the variable's own declaration, since FindValue passes
    // none.
    return FindSlot(Resolve(CReference(aName, frame, aSubscripts, aRecordOffset, *variable.Info().Type())));
}

} // namespace QBasic::Interpreter
