#include "qbasic/Interpreter/CVariable.h"

#include "qbasic/Interpreter/CBinaryLayout.h"
#include "util/Contracts.h"

#include <limits>

namespace QBasic::Interpreter
{

using Program::CType;
using Program::CValue;
using Program::EPrimitiveType;
using Program::EType;

namespace
{

CValue InitialValue(EPrimitiveType aType)
{
    switch (aType)
    {
    case EPrimitiveType::Integer:
        return CValue::Integer(0);
    case EPrimitiveType::Long:
        return CValue::Long(0);
    case EPrimitiveType::Single:
        return CValue::Single(0.0f);
    case EPrimitiveType::String:
        return CValue::String({});
    default:
        Util::Require(false, "a variable's slots hold numbers or strings");
        return {};
    }
}

// Element numbers and slot indexes are int32 throughout.
bool FitsSlotIndex(std::int64_t aSlotCount)
{
    return aSlotCount <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

CVariable::CVariable(const Program::CVariableInfo& aInfo)
    : mInfo(&aInfo), mArrayReference(aInfo.Type()->Type() == EType::ArrayReference),
      mBoundKind(mArrayReference                                  ? EPrimitiveType::ArrayReference
                 : aInfo.Type()->Type() == EType::Primitive ? aInfo.Type()->PrimitiveType()
                                                             : EPrimitiveType::Reference)
{
    for (const std::int32_t size : aInfo.InitialDimensions())
    {
        Util::Require(size >= 1, "every dimension has at least one element");
    }
    if (!IsArrayReference())
    {
        const CType& elementType = ElementType();
        mTypeSize = elementType.Type() == EType::Record ? elementType.RecordSize() : 1;
    }
    Reset();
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
    if (type.Type() == EType::Primitive && !mValues.empty())
    {
        // A plain scalar that has its one slot already, the commonest local of a procedure
        // called over and over.
        mValues.front() = InitialValue(type.PrimitiveType());
        return;
    }
    const auto& dimensions = mInfo->InitialDimensions();
    mDimensions.assign(dimensions.begin(), dimensions.end());
    const std::int64_t elementCount = ElementCount();
    Util::Require(FitsSlotIndex(elementCount * mTypeSize), "the variable's slots can be indexed");
    mValues.clear();
    mValues.reserve(static_cast<std::size_t>(elementCount * mTypeSize));
    AppendInitialElements(mValues, elementCount);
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

bool CVariable::ResizeArray(std::span<const std::int32_t> aNewDimensions)
{
    Util::Require(!mDimensions.empty() && aNewDimensions.size() == mDimensions.size(),
                  "REDIM keeps the array's number of dimensions");
    std::int64_t newCount = 1;
    for (const std::int32_t size : aNewDimensions)
    {
        if (size < 1)
        {
            return false;
        }
        newCount *= size;
        if (!FitsSlotIndex(newCount * mTypeSize))
        {
            return false;
        }
    }
    std::vector<CValue> values;
    values.reserve(static_cast<std::size_t>(newCount * mTypeSize));
    // Walk the new elements in element order with their subscripts; an element keeps its
    // old values when every subscript exists in the old array.
    std::vector<std::int32_t> subscripts(aNewDimensions.size(), 0);
    for (std::int64_t element = 0; element < newCount; ++element)
    {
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
            if (++subscripts[dimension] < aNewDimensions[dimension])
            {
                break;
            }
            subscripts[dimension] = 0;
        }
    }
    mDimensions.assign(aNewDimensions.begin(), aNewDimensions.end());
    mValues = std::move(values);
    return true;
}

bool CVariable::WriteData(std::int32_t aStartSlot, CByteView aData)
{
    return CBinaryLayout::Write(std::span(mValues).subspan(CheckedIndex(aStartSlot)), aData);
}

bool CVariable::ReadData(std::int32_t aStartSlot, std::int32_t aByteSize, CByteString& aData) const
{
    return CBinaryLayout::Read(std::span(mValues).subspan(CheckedIndex(aStartSlot)), aByteSize, aData);
}

std::size_t CVariable::CheckedIndex(std::int32_t aIndex) const
{
    Util::Require(aIndex >= 0 && static_cast<std::size_t>(aIndex) < mValues.size(), "a slot of the variable");
    return static_cast<std::size_t>(aIndex);
}

} // namespace QBasic::Interpreter
