/*
 * Keeps a variable's values in one flat vector of slots. A scalar has one slot, a record one slot
 * per leaf field, and an array its elements in order, each taking mTypeSize slots. Array storage
 * is charged through Hold to an optional shared budget, or otherwise checked against a fixed slot
 * ceiling. Reset builds the initial contents, ResizeArray re-lays the elements while keeping those
 * that still exist, and Set, Slot and the binary read and write reach slots by offset or checked
 * index.
 */
#include "qbasic/Interpreter/CVariable.h"

#include "qbasic/Interpreter/CBinaryLayout.h"
#include "qbasic/Program/InitialValue.h"
#include "qbasic/Program/Limits.h"
#include "util/Contracts.h"

#include <algorithm>

namespace QBasic::Interpreter
{

using Program::CType;
using Program::CValue;
using Program::EPrimitiveType;
using Program::EType;
using Program::InitialValue;

namespace
{

// Element numbers and slot indexes are int32 throughout, which the array limit keeps them.
static_assert(Program::Limits::MaxArraySlots <= INT32_MAX);

} // namespace

// The bound kind is ArrayReference for an array parameter, the primitive type for a primitive
// variable, and Reference for anything else.
CVariable::CVariable(const Program::CVariableInfo& aInfo, CArrayBudget* aBudget)
    : mInfo(&aInfo), mBudget(aBudget), mArrayReference(aInfo.Type()->Type() == EType::ArrayReference),
      mBoundKind(mArrayReference                                  ? EPrimitiveType::ArrayReference
                 : aInfo.Type()->Type() == EType::Primitive ? aInfo.Type()->PrimitiveType()
                                                             : EPrimitiveType::Reference)
{
    for (const std::int32_t size : aInfo.InitialDimensions())
    {
        Util::Require(size >= 1, "every dimension has at least one element");
    }
    // An array reference leaves mTypeSize at its default. Otherwise a record element takes
    // RecordSize slots and any other element takes one.
    if (!IsArrayReference())
    {
        const CType& elementType = ElementType();
        mTypeSize = elementType.Type() == EType::Record ? elementType.RecordSize() : 1;
    }
    Reset();
}

CVariable::~CVariable()
{
    // Giving the charge back through Hold(0) returns this variable's slots to the budget.
    Hold(0);
}

CVariable::CVariable(CVariable&& aOther) noexcept
    : mInfo(aOther.mInfo), mBudget(aOther.mBudget), mHeldSlots(aOther.mHeldSlots),
      mArrayReference(aOther.mArrayReference), mBoundKind(aOther.mBoundKind),
      mDimensions(std::move(aOther.mDimensions)), mTypeSize(aOther.mTypeSize), mValues(std::move(aOther.mValues))
{
    // The slots are held once, by the variable that has them now.
    aOther.mHeldSlots = 0;
}

void CVariable::Reset()
{
    if (IsArrayReference())
    {
        // Filled when the parameter is bound to the caller's array.
        mValues.assign(1, CValue());
        return;
    }
    const CType& type = *mInfo->Type();
    // The fast path covers a primitive scalar from its second Reset on. The first Reset falls
    // through, and with no dimensions it skips Hold and gets one slot.
    if (type.Type() == EType::Primitive && !mValues.empty())
    {
        // A plain scalar that has its one slot already, the commonest local of a procedure
        // called over and over.
        mValues.front() = InitialValue(type.PrimitiveType());
        return;
    }
    const auto& dimensions = mInfo->InitialDimensions();
    mDimensions.assign(dimensions.begin(), dimensions.end());
    // If the charge is refused, Hold has left nothing held. The array becomes all-zero dimensions
    // with one placeholder element, and the budget, if any, is told of the refusal.
    if (!mDimensions.empty() && !Hold(ArraySlots(mDimensions)))
    {
        // No element at all, and the one placeholder element keeps the first slot readable.
        std::fill(mDimensions.begin(), mDimensions.end(), 0);
        mValues.clear();
        AppendInitialElements(mValues, 1);
        if (mBudget != nullptr)
        {
            mBudget->Refuse(*mInfo);
        }
        return;
    }
    // With no dimensions the count is 1, which covers a scalar or a record.
    const std::int64_t elementCount = ElementCount();
    mValues.clear();
    mValues.reserve(static_cast<std::size_t>(elementCount * mTypeSize));
    AppendInitialElements(mValues, elementCount);
}

// Multiplies the element's slot size by each dimension, clamping at one past the ceiling so an
// oversized array still fails Hold. For example, a 3-leaf record with dimensions {10, 20} gives
// 3*10 = 30, then 30*20 = 600 slots.
std::int64_t CVariable::ArraySlots(std::span<const std::int32_t> aDimensions) const
{
    std::int64_t slots = mTypeSize;
    for (const std::int32_t size : aDimensions)
    {
        // Both factors are at most MaxArraySlots + 1 and INT32_MAX: the product fits 64 bits.
        slots = std::min(slots * size, Program::Limits::MaxArraySlots + 1);
    }
    return slots;
}

// Gives back whatever is held before taking aSlots, so the old and new charges never add up. On
// failure nothing is held, and the caller must re-take any old charge itself.
bool CVariable::Hold(std::int64_t aSlots)
{
    if (mBudget != nullptr)
    {
        mBudget->Give(mHeldSlots);
    }
    mHeldSlots = 0;
    const bool fits = mBudget != nullptr ? mBudget->Take(aSlots) : aSlots <= Program::Limits::MaxArraySlots;
    if (fits)
    {
        mHeldSlots = aSlots;
    }
    return fits;
}

const CType& CVariable::ElementType() const
{
    const CType& type = *mInfo->Type();
    return type.Type() == EType::Array ? *type.SubType() : type;
}

std::int64_t CVariable::ElementCount() const
{
    std::int64_t count = 1;
    for (const std::int32_t size : mDimensions)
    {
        count *= size;
    }
    return count;
}

// A primitive element is aCount copies of its initial value. A record element gets one initial
// value per leaf in field order, so a record with 2 leaves adds 2 slots per element.
void CVariable::AppendInitialElements(std::vector<CValue>& aValues, std::int64_t aCount) const
{
    const CType& elementType = ElementType();
    if (elementType.Type() != EType::Record)
    {
        aValues.insert(aValues.end(), static_cast<std::size_t>(aCount),
                       InitialValue(elementType.PrimitiveType()));
        return;
    }
    for (std::int64_t element = 0; element < aCount; ++element)
    {
        for (std::int32_t leaf = 0; leaf < mTypeSize; ++leaf)
        {
            aValues.push_back(InitialValue(elementType.GetRecordFieldType(leaf)->PrimitiveType()));
        }
    }
}

CValue& CVariable::Slot(std::int32_t aIndex)
{
    return mValues[CheckedIndex(aIndex)];
}

const CValue& CVariable::Slot(std::int32_t aIndex) const
{
    return mValues[CheckedIndex(aIndex)];
}

// An array parameter only ever takes a whole-array reference in its one slot. Otherwise the value
// goes to the slot GetOffset finds, and the result is false when it finds none. A value keeps the
// slot's type unless it is a Reference.
bool CVariable::Set(std::span<const std::int32_t> aSubscripts, std::int32_t aRecordOffset, CValue aValue)
{
    if (IsArrayReference())
    {
        Util::Require(aSubscripts.empty() && aRecordOffset == 0 &&
                          aValue.Type() == EPrimitiveType::ArrayReference,
                      "an array parameter is bound to a whole array");
        mValues[0] = std::move(aValue);
        return true;
    }
    const std::optional<std::int32_t> offset = GetOffset(aSubscripts, aRecordOffset);
    if (!offset)
    {
        return false;
    }
    CValue& slot = mValues[static_cast<std::size_t>(*offset)];
    Util::Require(aValue.Type() == EPrimitiveType::Reference || slot.Type() == aValue.Type(),
                  "a stored value keeps the slot's type");
    slot = std::move(aValue);
    return true;
}

CVariable::EResize CVariable::ResizeArray(std::span<const std::int32_t> aNewDimensions)
{
    Util::Require(!mDimensions.empty() && aNewDimensions.size() == mDimensions.size(),
                  "REDIM keeps the array's number of dimensions");
    // Any size below 1 is rejected before the charge changes, so the array stays as it was.
    if (std::any_of(aNewDimensions.begin(), aNewDimensions.end(), [](std::int32_t aSize) { return aSize < 1; }))
    {
        return EResize::InvalidCount;
    }
    // The ceiling bounds what the arrays hold once the statement is done: the old slots are
    // counted out before the new ones are counted in (both exist for a moment, within twice
    // the ceiling at worst).
    const std::int64_t oldSlots = mHeldSlots;
    const std::int64_t newSlots = ArraySlots(aNewDimensions);
    // If the new charge is refused, the old one is taken back and the array is left untouched.
    if (!Hold(newSlots))
    {
        const bool restored = Hold(oldSlots);
        Util::Require(restored, "the slots just given back fit again");
        return EResize::OutOfMemory;
    }
    // For example, dimensions {3, 2} with mTypeSize 2 give 12 slots, so there are 6 elements.
    const std::int64_t newCount = newSlots / mTypeSize;
    std::vector<CValue> values;
    values.reserve(static_cast<std::size_t>(newCount * mTypeSize));
    // Walk the new elements in element order with their subscripts; an element keeps its
    // old values when every subscript exists in the old array.
    std::vector<std::int32_t> subscripts(aNewDimensions.size(), 0);
    for (std::int64_t element = 0; element < newCount; ++element)
    {
        // The lookup uses the old layout, since the old dimensions and values are replaced only
        // after the loop.
        const std::optional<std::int32_t> oldOffset = GetOffset(subscripts, 0);
        if (oldOffset)
        {
            const auto first = mValues.begin() + *oldOffset;
            values.insert(values.end(), first, first + mTypeSize);
        }
        else
        {
            AppendInitialElements(values, 1);
        }
        for (std::size_t dimension = 0; dimension < subscripts.size(); ++dimension)
        {
            // When a dimension wraps to 0, its carry moves on to the next dimension.
            if (++subscripts[dimension] < aNewDimensions[dimension])
            {
                break;
            }
            subscripts[dimension] = 0;
        }
    }
    mDimensions.assign(aNewDimensions.begin(), aNewDimensions.end());
    mValues = std::move(values);
    return EResize::Resized;
}

bool CVariable::WriteData(std::int32_t aStartSlot, CByteView aData)
{
    // The span runs from the checked start slot to the end of the vector, and CBinaryLayout
    // decides how many slots the bytes cover.
    return CBinaryLayout::Write(std::span(mValues).subspan(CheckedIndex(aStartSlot)), aData);
}

bool CVariable::ReadData(std::int32_t aStartSlot, std::int32_t aByteSize, CByteString& aData) const
{
    return CBinaryLayout::Read(std::span(mValues).subspan(CheckedIndex(aStartSlot)), aByteSize, aData);
}

std::size_t CVariable::CheckedIndex(std::int32_t aIndex) const
{
    // Any index outside 0..size-1 fails the contract rather than reading past the vector.
    Util::Require(aIndex >= 0 && static_cast<std::size_t>(aIndex) < mValues.size(), "a slot of the variable");
    return static_cast<std::size_t>(aIndex);
}

} // namespace QBasic::Interpreter
