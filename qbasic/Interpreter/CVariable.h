#pragma once

#include "qbasic/Interpreter/CArrayBudget.h"
#include "qbasic/Program/CType.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/CVariableInfo.h"
#include "util/Contracts.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace QBasic::Interpreter
{

// The storage of one variable: its values as a flat list of primitive slots.
//
// - a scalar has one slot; a record one slot per primitive leaf (depth first through
//   nested records), addressed by the leaf index, the record offset;
// - an array has TypeSize() slots per element, elements in element order (the first
//   subscript varies fastest);
// - an array parameter has one slot, which receives the ArrayReference to the caller's
//   array; a by-reference parameter keeps its declared layout and its first slot receives
//   the Reference to the argument.
//
// Slots are reached by index: GetOffset resolves subscripts once, the rest is arithmetic.
// A subscript or record offset outside the variable is the program's mistake, so it is
// reported (an empty offset, a false result), never trusted.
//
// An array takes its slots from the run's CArrayBudget before it allocates them. One that
// is refused records itself there and is left with no element (every subscript is out of
// range) until a later Reset finds room.
class CVariable final
{
public:
    // Without a budget the array has Limits::MaxArraySlots to itself.
    explicit CVariable(const Program::CVariableInfo& aInfo, CArrayBudget* aBudget = nullptr);
    ~CVariable();
    CVariable(CVariable&& aOther) noexcept;
    CVariable(const CVariable&) = delete;
    CVariable& operator=(const CVariable&) = delete;
    CVariable& operator=(CVariable&&) = delete;

    // Back to the initial values and dimensions, as for a new call of the procedure; the
    // storage is reused, so a variable whose size did not change allocates nothing.
    void Reset();

    std::span<const Program::CValue> Values() const { return mValues; }
    const Program::CVariableInfo& Info() const { return *mInfo; }
    // Arrays only: the number of elements of each dimension.
    std::span<const std::int32_t> Dimensions() const { return mDimensions; }
    bool IsArrayReference() const { return mArrayReference; }
    // A parameter bound to the caller's variable: its first slot holds the Reference or
    // ArrayReference that leads there.
    bool HoldsReference() const { return !mValues.empty() && mValues.front().HoldsReference(); }
    // Slots per element: 1, or the number of leaves of a record element.
    std::int32_t TypeSize() const { return mTypeSize; }
    // The product of the dimensions: 1 for a variable that is no array, 0 for an array that
    // was refused its memory.
    std::int64_t ElementCount() const;

    // The slot index of an element (or of the scalar or record) and a record leaf; empty
    // for a wrong number of subscripts, a subscript outside its dimension or a record
    // offset outside the record.
    // Inline, as is GetReference: they run for every variable access.
    std::optional<std::int32_t> GetOffset(std::span<const std::int32_t> aSubscripts,
                                          std::int32_t aRecordOffset) const
    {
        if (aSubscripts.size() != mDimensions.size() || aRecordOffset < 0 || aRecordOffset >= mTypeSize)
        {
            return std::nullopt;
        }
        // Element number s0 + s1 * d0 + s2 * d0 * d1 + ...: the first subscript varies fastest.
        std::int32_t element = 0;
        std::int32_t stride = 1;
        for (std::size_t dimension = 0; dimension < aSubscripts.size(); ++dimension)
        {
            const std::int32_t subscript = aSubscripts[dimension];
            if (subscript < 0 || subscript >= mDimensions[dimension])
            {
                return std::nullopt;
            }
            element += subscript * stride;
            stride *= mDimensions[dimension];
        }
        return element * mTypeSize + aRecordOffset;
    }
    // The slot that holds the designated value, or the slot whose stored reference leads
    // to it: for an array parameter or a bound by-reference parameter that is the first
    // slot, whatever the subscripts. Null when GetOffset finds no slot.
    Program::CValue* GetReference(std::span<const std::int32_t> aSubscripts, std::int32_t aRecordOffset)
    {
        if (mArrayReference || mValues[0].Type() == Program::EPrimitiveType::Reference)
        {
            return &mValues[0];
        }
        return GetOwnSlot(aSubscripts, aRecordOffset);
    }
    // The slot of an element (or of the scalar or record) and a record leaf of a variable
    // that holds its own values (not HoldsReference()); null when GetOffset finds no slot.
    Program::CValue* GetOwnSlot(std::span<const std::int32_t> aSubscripts, std::int32_t aRecordOffset)
    {
        const std::optional<std::int32_t> offset = GetOffset(aSubscripts, aRecordOffset);
        return offset ? &mValues[static_cast<std::size_t>(*offset)] : nullptr;
    }

    // The slot at aIndex of a variable whose layout the caller compiled against (a scalar's
    // record leaf): unchecked, as flat code reads and writes locals through it on every step.
    Program::CValue& Own(std::int32_t aIndex) { return mValues[static_cast<std::size_t>(aIndex)]; }
    // GetOwnSlot of a one-dimensional array's element: the common case, without a loop.
    Program::CValue* GetOwnElement(std::int32_t aSubscript, std::int32_t aRecordOffset)
    {
        if (mDimensions.size() != 1 || aSubscript < 0 || aSubscript >= mDimensions.front() || aRecordOffset < 0 ||
            aRecordOffset >= mTypeSize)
        {
            return nullptr;
        }
        return &mValues[static_cast<std::size_t>(aSubscript * mTypeSize + aRecordOffset)];
    }
    Program::CValue& Slot(std::int32_t aIndex);
    const Program::CValue& Slot(std::int32_t aIndex) const;
    // Stores a value without converting it: a Reference binds a parameter, any other value
    // must have the slot's type. False when GetOffset finds no slot.
    bool Set(std::span<const std::int32_t> aSubscripts, std::int32_t aRecordOffset, Program::CValue aValue);

    // The kind of value a parameter's first slot takes from a call's argument, besides a
    // Reference: its primitive type, ArrayReference for an array parameter, Reference again
    // for a record. A value of its type replaces whatever an earlier call left there.
    Program::EPrimitiveType BoundKind() const { return mBoundKind; }
    // Binds a parameter to the caller's variable, whatever an earlier call left in its first
    // slot: a Reference for a scalar or record parameter, an ArrayReference for an array one.
    void BindReference(const Program::CValue& aArgument)
    {
        Util::Require(aArgument.Is(mArrayReference ? Program::EPrimitiveType::ArrayReference
                                                   : Program::EPrimitiveType::Reference),
                      "an argument fits its parameter");
        mValues.front() = aArgument;
    }

    enum class EResize : std::int32_t
    {
        Resized = 0,
        InvalidCount = 1, // a count below 1
        OutOfMemory = 2,  // the budget has no room for the new slots in place of the old ones
    };
    // REDIM: new element counts with as many dimensions as before. Elements whose
    // subscripts exist in both keep their values, new ones start at their initial values.
    // Unless Resized, the array is unchanged.
    EResize ResizeArray(std::span<const std::int32_t> aNewDimensions);

    // The byte view (see CBinaryLayout) from the slot at aStartSlot on.
    bool WriteData(std::int32_t aStartSlot, CByteView aData);
    bool ReadData(std::int32_t aStartSlot, std::int32_t aByteSize, CByteString& aData) const;

private:
    // The slots of an array of aDimensions, or more than Limits::MaxArraySlots when it is
    // larger than that (the count saturates instead of overflowing).
    std::int64_t ArraySlots(std::span<const std::int32_t> aDimensions) const;
    // Holds aSlots from the budget instead of the slots held so far; false, holding nothing,
    // when they do not fit.
    bool Hold(std::int64_t aSlots);
    // Checks that aIndex names a slot.
    std::size_t CheckedIndex(std::int32_t aIndex) const;
    // The type of one element, or of the whole variable when it is no array.
    const Program::CType& ElementType() const;
    // Appends aCount elements with their initial values.
    void AppendInitialElements(std::vector<Program::CValue>& aValues, std::int64_t aCount) const;

    const Program::CVariableInfo* mInfo;
    // Where the array's slots come from; null for an array on its own.
    CArrayBudget* mBudget;
    // The slots this array holds from the budget.
    std::int64_t mHeldSlots = 0;
    // An array parameter; fixed by the declared type.
    bool mArrayReference;
    // What a parameter binds besides a Reference (see BoundKind).
    Program::EPrimitiveType mBoundKind;
    std::vector<std::int32_t> mDimensions;
    std::int32_t mTypeSize = 1;
    std::vector<Program::CValue> mValues;
};

} // namespace QBasic::Interpreter
