#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Program/CReference.h"
#include "qbasic/Program/EPrimitiveType.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace QBasic::Program
{

// A QBasic value: a small value type passed and stored by value.
//
// It holds its kind, a 32-bit integer or float, and either a shared immutable
// byte string or a CReference (the two never occur together, so they share
// storage). Copying a number or a reference never allocates; copying a string
// shares its bytes; the empty string allocates nothing.
//
// A default-constructed CValue is the null value: "no value", as returned by the
// evaluator after an error, by an unset FUNCTION result or an empty scratch slot.
// Every accessor except IsNull requires a non-null value.
//
// CValue has no conversions and no arithmetic: those belong to the evaluator.
class CValue
{
public:
    CValue() noexcept : mType(NullType), mNumber(0) {}

    // Requires -32768 <= aValue <= 32767.
    static CValue Integer(std::int32_t aValue);
    static CValue Long(std::int32_t aValue);
    // aType is Integer (with the range above) or Long.
    static CValue Integral(EPrimitiveType aType, std::int32_t aValue);
    static CValue Single(float aValue);
    static CValue String(CByteString aBytes);
    // The reference must designate a whole array: no subscripts, record offset 0.
    static CValue ArrayReference(const CReference& aReference);
    static CValue Reference(const CReference& aReference);

    CValue(const CValue& aOther);
    CValue(CValue&& aOther) noexcept;
    CValue& operator=(const CValue& aOther);
    CValue& operator=(CValue&& aOther) noexcept;
    // The accessors and the destructor are inline: every operator, conversion and variable
    // access of the interpreter goes through them.
    ~CValue()
    {
        if (HoldsString())
        {
            DestroyPayload();
        }
    }

    bool IsNull() const { return mType == NullType; }
    EPrimitiveType Type() const
    {
        Util::Require(!IsNull(), "the value is not null");
        return mType;
    }

    // Require Integer or Long.
    std::int32_t IntegralValue() const
    {
        Util::Require(mType == EPrimitiveType::Integer || mType == EPrimitiveType::Long,
                      "IntegralValue of an Integer or a Long");
        return mNumber;
    }
    // Requires Single.
    float SingleValue() const
    {
        Util::Require(mType == EPrimitiveType::Single, "SingleValue of a Single");
        return std::bit_cast<float>(mNumber);
    }
    // Requires String.
    const CByteString& StringValue() const;
    // Requires ArrayReference or Reference.
    const CReference& Reference() const;

private:
    using CSharedBytes = std::shared_ptr<const CByteString>;
    static constexpr EPrimitiveType NullType = static_cast<EPrimitiveType>(-1);

    bool HoldsString() const { return mType == EPrimitiveType::String; }
    bool HoldsReference() const
    {
        return mType == EPrimitiveType::Reference || mType == EPrimitiveType::ArrayReference;
    }
    void CopyPayload(const CValue& aOther);
    void MovePayload(CValue& aOther) noexcept;
    void DestroyPayload() noexcept;

    EPrimitiveType mType;
    std::int32_t mNumber; // Integer and Long; the bit pattern of a Single
    union
    {
        CSharedBytes mString;    // String: null for the empty string
        CReference mReference;   // ArrayReference and Reference
    };
};

} // namespace QBasic::Program
