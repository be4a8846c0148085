#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Program/CReference.h"
#include "qbasic/Program/EPrimitiveType.h"
#include "util/Contracts.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace QBasic::Program
{

// A QBasic value: a small value type passed and stored by value.
//
// It holds its kind, a 32-bit integer or the bit pattern of a float, and either a
// shared immutable byte string or a CReference (the two never occur together, so
// they share storage). Copying a number or a reference never allocates; copying
// a string shares its bytes; the empty string allocates nothing. The interpreter
// copies values on every step, so the hot operations are inline.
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
    static CValue Integer(std::int32_t aValue)
    {
        Util::Require(aValue >= -32768 && aValue <= 32767, "an Integer lies in -32768..32767");
        return CValue(EPrimitiveType::Integer, aValue);
    }
    static CValue Long(std::int32_t aValue) { return CValue(EPrimitiveType::Long, aValue); }
    // aType is Integer (with the range above) or Long.
    static CValue Integral(EPrimitiveType aType, std::int32_t aValue)
    {
        Util::Require(aType == EPrimitiveType::Integer || aType == EPrimitiveType::Long,
                      "an integral value is an Integer or a Long");
        return aType == EPrimitiveType::Integer ? Integer(aValue) : Long(aValue);
    }
    static CValue Single(float aValue)
    {
        return CValue(EPrimitiveType::Single, std::bit_cast<std::int32_t>(aValue));
    }
    static CValue String(CByteString aBytes);
    // The reference must designate a whole array: no subscripts, record offset 0.
    static CValue ArrayReference(const CReference& aReference)
    {
        Util::Require(aReference.Subscripts().empty() && aReference.RecordOffset() == 0,
                      "an array reference designates a whole array");
        return CValue(EPrimitiveType::ArrayReference, aReference);
    }
    static CValue Reference(const CReference& aReference)
    {
        return CValue(EPrimitiveType::Reference, aReference);
    }

    CValue(const CValue& aOther) : mType(NullType), mNumber(0) { CopyPayload(aOther); }
    CValue(CValue&& aOther) noexcept : mType(NullType), mNumber(0) { MovePayload(aOther); }
    CValue& operator=(const CValue& aOther)
    {
        // Numbers are copied on every step of a program: they need no payload handling, and
        // the rest is out of line so that this stays small enough to inline everywhere.
        if (OwnsNothing(mType) && OwnsNothing(aOther.mType)) [[likely]]
        {
            mType = aOther.mType;
            mNumber = aOther.mNumber;
            return *this;
        }
        return AssignPayload(aOther);
    }
    CValue& operator=(CValue&& aOther) noexcept
    {
        // Moving a number is copying it, as above.
        if (OwnsNothing(mType) && OwnsNothing(aOther.mType)) [[likely]]
        {
            mType = aOther.mType;
            mNumber = aOther.mNumber;
            return *this;
        }
        if (this != &aOther)
        {
            DestroyPayload();
            MovePayload(aOther);
        }
        return *this;
    }
    ~CValue()
    {
        // Only a string owns anything; nothing else needs undoing.
        if (HoldsString())
        {
            mString.~CSharedBytes();
        }
    }

    bool IsNull() const { return mType == NullType; }
    // A Reference or an ArrayReference; false for the null value.
    bool HoldsReference() const
    {
        return mType == EPrimitiveType::Reference || mType == EPrimitiveType::ArrayReference;
    }
    EPrimitiveType Type() const
    {
        Util::Require(!IsNull(), "the value is not null");
        return mType;
    }

    // Requires Integer or Long.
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
    const CByteString& StringValue() const
    {
        Util::Require(HoldsString(), "StringValue of a String");
        return mString ? *mString : EmptyBytes();
    }
    // Requires ArrayReference or Reference.
    const CReference& Reference() const
    {
        Util::Require(HoldsReference(), "Reference of an ArrayReference or a Reference");
        return mReference;
    }

    // For flat code, whose typed operations know each operand's kind when compiled: the
    // number of an INTEGER or LONG and the value of a SINGLE, unchecked.
    std::int32_t RawNumber() const { return mNumber; }
    float RawSingle() const { return std::bit_cast<float>(mNumber); }
    // Makes the value an INTEGER or LONG (whose range the caller checked) or a SINGLE.
    void SetNumber(EPrimitiveType aType, std::int32_t aNumber)
    {
        if (!OwnsNothing(mType)) [[unlikely]]
        {
            ReleasePayload();
        }
        mType = aType;
        mNumber = aNumber;
    }
    void SetSingle(float aValue) { SetNumber(EPrimitiveType::Single, std::bit_cast<std::int32_t>(aValue)); }
    // The same for a value that holds a number already, as the typed operations of flat code
    // know of their operands: a number owns nothing, so there is nothing to look at first.
    void ReplaceNumber(EPrimitiveType aType, std::int32_t aNumber)
    {
        mType = aType;
        mNumber = aNumber;
    }
    void ReplaceSingle(float aValue) { ReplaceNumber(EPrimitiveType::Single, std::bit_cast<std::int32_t>(aValue)); }
    // Makes the value a copy of aNumber, which the caller knows to be an INTEGER, LONG or
    // SINGLE: only this value's old payload needs a look.
    void CopyNumber(const CValue& aNumber) { SetNumber(aNumber.mType, aNumber.mNumber); }
    // Requires String. Appends aTail's bytes: in place when this value is the only owner of
    // its bytes, so that building a string one piece at a time does not copy it every time.
    void Append(const CByteString& aTail);
    // The one-byte string of each code, made once: CHR$ and one-byte MID$ allocate nothing.
    static const CValue& OneByte(std::uint8_t aCode);

private:
    using CSharedBytes = std::shared_ptr<const CByteString>;
    static constexpr EPrimitiveType NullType = static_cast<EPrimitiveType>(-1);

    CValue(EPrimitiveType aType, std::int32_t aNumber) noexcept : mType(aType), mNumber(aNumber) {}
    CValue(EPrimitiveType aType, const CReference& aReference) noexcept : mType(aType), mNumber(0)
    {
        new (&mReference) CReference(aReference);
    }

    static const CByteString& EmptyBytes();
    // The copy assignment of a value that holds or receives a string or a reference.
    CValue& AssignPayload(const CValue& aOther);
    // DestroyPayload, out of line for the paths that rarely need it.
    void ReleasePayload() noexcept;

    bool HoldsString() const { return mType == EPrimitiveType::String; }
    // The null value and the numbers, whose whole state is mType and mNumber.
    static bool OwnsNothing(EPrimitiveType aType)
    {
        // One bit per kind, shifted by one so that the null kind (-1) has bit 0: a shift and a
        // test instead of three comparisons, as values are copied on every step.
        constexpr unsigned Kinds = 1u << 0 | 1u << (1 + static_cast<int>(EPrimitiveType::Integer)) |
                                   1u << (1 + static_cast<int>(EPrimitiveType::Long)) |
                                   1u << (1 + static_cast<int>(EPrimitiveType::Single));
        return ((Kinds >> (static_cast<unsigned>(aType) + 1u)) & 1u) != 0;
    }
    // Both only run on a value whose payload is destroyed (null). A moved-from
    // value keeps its kind and stays valid (a moved-from string is empty).
    void CopyPayload(const CValue& aOther)
    {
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
    void MovePayload(CValue& aOther) noexcept
    {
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
    void DestroyPayload() noexcept
    {
        if (HoldsString())
        {
            mString.~CSharedBytes();
        }
        // CReference is trivially destructible.
        mType = NullType;
    }

    EPrimitiveType mType;
    std::int32_t mNumber; // Integer and Long; the bit pattern of a Single
    union
    {
        CSharedBytes mString;  // String: null for the empty string
        CReference mReference; // ArrayReference and Reference
    };
};

} // namespace QBasic::Program
