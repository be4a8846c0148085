#include "qbasic/Program/CValue.h"

#include "util/Contracts.h"

#include <bit>
#include <new>
#include <utility>

namespace QBasic::Program
{

namespace
{

const CByteString EmptyBytes;

} // namespace

CValue CValue::Integer(std::int32_t aValue)
{
    Util::Require(aValue >= -32768 && aValue <= 32767, "an Integer lies in -32768..32767");
    CValue value;
    value.mType = EPrimitiveType::Integer;
    value.mNumber = aValue;
    return value;
}

CValue CValue::Long(std::int32_t aValue)
{
    CValue value;
    value.mType = EPrimitiveType::Long;
    value.mNumber = aValue;
    return value;
}

CValue CValue::Integral(EPrimitiveType aType, std::int32_t aValue)
{
    Util::Require(aType == EPrimitiveType::Integer || aType == EPrimitiveType::Long,
                  "an integral value is an Integer or a Long");
    return aType == EPrimitiveType::Integer ? Integer(aValue) : Long(aValue);
}

CValue CValue::Single(float aValue)
{
    CValue value;
    value.mType = EPrimitiveType::Single;
    value.mNumber = std::bit_cast<std::int32_t>(aValue);
    return value;
}

CValue CValue::String(CByteString aBytes)
{
    CValue value;
    value.mType = EPrimitiveType::String;
    new (&value.mString) CSharedBytes(aBytes.empty() ? nullptr
                                                     : std::make_shared<const CByteString>(std::move(aBytes)));
    return value;
}

CValue CValue::ArrayReference(const CReference& aReference)
{
    Util::Require(aReference.Subscripts().empty() && aReference.RecordOffset() == 0,
                  "an array reference designates a whole array");
    CValue value;
    value.mType = EPrimitiveType::ArrayReference;
    new (&value.mReference) CReference(aReference);
    return value;
}

CValue CValue::Reference(const CReference& aReference)
{
    CValue value;
    value.mType = EPrimitiveType::Reference;
    new (&value.mReference) CReference(aReference);
    return value;
}

CValue::CValue(const CValue& aOther) : mType(NullType), mNumber(0)
{
    CopyPayload(aOther);
}

CValue::CValue(CValue&& aOther) noexcept : mType(NullType), mNumber(0)
{
    MovePayload(aOther);
}

CValue& CValue::operator=(const CValue& aOther)
{
    if (this != &aOther)
    {
        DestroyPayload();
        CopyPayload(aOther);
    }
    return *this;
}

CValue& CValue::operator=(CValue&& aOther) noexcept
{
    if (this != &aOther)
    {
        DestroyPayload();
        MovePayload(aOther);
    }
    return *this;
}

const CByteString& CValue::StringValue() const
{
    Util::Require(HoldsString(), "StringValue of a String");
    return mString ? *mString : EmptyBytes;
}

const CReference& CValue::Reference() const
{
    Util::Require(HoldsReference(), "Reference of an ArrayReference or a Reference");
    return mReference;
}

void CValue::CopyPayload(const CValue& aOther)
{
    // Only called on a value whose payload is destroyed (null).
    if (aOther.HoldsString())
    {
        new (&mString) CSharedBytes(aOther.mString);
    }
    else if (aOther.HoldsReference())
    {
        new (&mReference) CReference(aOther.mReference);
    }
    mNumber = aOther.mNumber;
    mType = aOther.mType;
}

void CValue::MovePayload(CValue& aOther) noexcept
{
    // Only called on a value whose payload is destroyed (null); the source keeps
    // its kind and stays valid (a moved-from string is the empty string).
    if (aOther.HoldsString())
    {
        new (&mString) CSharedBytes(std::move(aOther.mString));
    }
    else if (aOther.HoldsReference())
    {
        new (&mReference) CReference(aOther.mReference);
    }
    mNumber = aOther.mNumber;
    mType = aOther.mType;
}

void CValue::DestroyPayload() noexcept
{
    if (HoldsString())
    {
        mString.~CSharedBytes();
    }
    // CReference is trivially destructible.
    mType = NullType;
}

} // namespace QBasic::Program
