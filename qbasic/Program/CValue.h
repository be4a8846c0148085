#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Program/CNumberRules.h"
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
    CValue() noexcept : mHead(Head(NullType, 0)) {}

    // Requires -32768 <= aValue <= 32767.
    static CValue Integer(std::int32_t aValue)
    {
        Util::Require(CNumberRules::FitsInteger(aValue), "an Integer lies in -32768..32767");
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

    CValue(const CValue& aOther) : mHead(Head(NullType, 0)) { CopyPayload(aOther); }
    CValue(CValue&& aOther) noexcept : mHead(Head(NullType, 0)) { MovePayload(aOther); }
    CValue& operator=(const CValue& aOther)
    {
        // Numbers are copied on every step of a program: they need no payload handling, and
        // the rest is out of line so that this stays small enough to inline everywhere.
        if (TryCopyNumber(aOther)) [[likely]]
        {
            return *this;
        }
        return AssignPayload(aOther);
    }
    // An assignment's fast path alone, for a caller that takes the others elsewhere: copies
    // aOther when neither value holds more than a number (or null); false, copying nothing,
    // when one holds a string or a reference.
    bool TryCopyNumber(const CValue& aOther)
    {
        if (OwnsNothing(Kind()) && OwnsNothing(aOther.Kind())) [[likely]]
        {
            mHead = aOther.mHead;
            return true;
        }
        return false;
    }
    CValue& operator=(CValue&& aOther) noexcept
    {
        // Moving a number is copying it, as above.
        if (OwnsNothing(Kind()) && OwnsNothing(aOther.Kind())) [[likely]]
        {
            mHead = aOther.mHead;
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

    bool IsNull() const { return Kind() == NullType; }
    // Of type aType; false for the null value.
    bool Is(EPrimitiveType aType) const { return Kind() == aType; }
    // A Reference or an ArrayReference; false for the null value.
    bool HoldsReference() const
    {
        return Kind() == EPrimitiveType::Reference || Kind() == EPrimitiveType::ArrayReference;
    }
    EPrimitiveType Type() const
    {
        Util::Require(!IsNull(), "the value is not null");
        return Kind();
    }

    // Requires Integer or Long.
    std::int32_t IntegralValue() const
    {
        Util::Require(Kind() == EPrimitiveType::Integer || Kind() == EPrimitiveType::Long,
                      "IntegralValue of an Integer or a Long");
        return Number();
    }
    // Requires Single.
    float SingleValue() const
    {
        Util::Require(Kind() == EPrimitiveType::Single, "SingleValue of a Single");
        return std::bit_cast<float>(Number());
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
    std::int32_t RawNumber() const { return Number(); }
    float RawSingle() const { return std::bit_cast<float>(Number()); }
    // Makes the value an INTEGER or LONG (whose range the caller checked) or a SINGLE.
    void SetNumber(EPrimitiveType aType, std::int32_t aNumber)
    {
        if (!OwnsNothing(Kind())) [[unlikely]]
        {
            ReleasePayload();
        }
        mHead = Head(aType, aNumber);
    }
    // The same for a value that holds a number already, as the typed operations of flat code
    // know of their operands: a number owns nothing, so there is nothing to look at first.
    void ReplaceNumber(EPrimitiveType aType, std::int32_t aNumber)
    {
        std::uint64_t head = Head(aType, aNumber);
        // Where only the kind changes (an INTEGER made a LONG) the optimizer would write the
        // low half alone, and the next copy of the value would stall on it (see mHead): the
        // empty asm hides what the word holds, so that it is written whole.
        asm("" : "+r"(head));
        mHead = head;
    }
    void ReplaceSingle(float aValue)
    {
        ReplaceNumber(EPrimitiveType::Single, std::bit_cast<std::int32_t>(aValue));
    }
    // Makes the value a copy of aNumber, which the caller knows to be an INTEGER, LONG or
    // SINGLE: only this value's old payload needs a look.
    void CopyNumber(const CValue& aNumber)
    {
        if (!OwnsNothing(Kind())) [[unlikely]]
        {
            ReleasePayload();
        }
        mHead = aNumber.mHead;
    }
    // Requires String. Appends aTail's bytes: in place when this value is the only owner of
    // its bytes, so that building a string one piece at a time does not copy it every time.
    void Append(const CByteString& aTail);
    // The one-byte string of each code, made once: CHR$ and one-byte MID$ allocate nothing.
    static const CValue& OneByte(std::uint8_t aCode);

private:
    using CSharedBytes = std::shared_ptr<const CByteString>;
    static constexpr EPrimitiveType NullType = static_cast<EPrimitiveType>(-1);
    static constexpr std::uint64_t Head(EPrimitiveType aType, std::int32_t aNumber)
    {
        return static_cast<std::uint32_t>(aType) |
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(aNumber)) << 32;
    }
    EPrimitiveType Kind() const { return static_cast<EPrimitiveType>(static_cast<std::int32_t>(mHead)); }
    std::int32_t Number() const { return static_cast<std::int32_t>(mHead >> 32); }

    CValue(EPrimitiveType aType, std::int32_t aNumber) noexcept : mHead(Head(aType, aNumber)) {}
    CValue(EPrimitiveType aType, const CReference& aReference) noexcept : mHead(Head(aType, 0))
    {
        new (&mReference) CReference(aReference);
    }

    static const CByteString& EmptyBytes();
    // The copy assignment of a value that holds or receives a string or a reference.
    CValue& AssignPayload(const CValue& aOther);
    // DestroyPayload, out of line for the paths that rarely need it.
    void ReleasePayload() noexcept;

    bool HoldsString() const { return Kind() == EPrimitiveType::String; }
    // The null value and the numbers, whose whole state is mHead.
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
        mHead = aOther.mHead;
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
        mHead = aOther.mHead;
    }
    void DestroyPayload() noexcept
    {
        if (HoldsString())
        {
            mString.~CSharedBytes();
        }
        // CReference is trivially destructible.
        mHead = Head(NullType, 0);
    }

    // The kind in the low half, the number in the high half (INTEGER and LONG, or the bit
    // pattern of a SINGLE): one word, always written whole. A value is often copied just
    // after it was computed, and a word read back from two half-word writes stalls the
    // processor until both have reached the cache; from one whole write it is forwarded.
    std::uint64_t mHead;
    union
    {
        CSharedBytes mString;  // String: null for the empty string
        CReference mReference; // ArrayReference and Reference
    };
};

} // namespace QBasic::Program
