/*
 * Converts between variable slots and their byte images. Encode and Decode map one numeric slot to
 * and from four little-endian bytes, and Width keeps only the byte count. SlotsCovering counts how
 * many slots, from the start slot on, a byte count reaches. Read and Write call it before copying
 * anything, so a transfer that cannot fit fails as a whole and a failed Write leaves every slot as
 * it was. A String start slot bypasses all of this and is copied whole.
 */
#include "qbasic/Interpreter/CBinaryLayout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace QBasic::Interpreter
{

using Program::CValue;
using Program::EPrimitiveType;

namespace
{

// The widest numeric slot: LONG and SINGLE take four bytes, INTEGER two.
constexpr std::size_t MaxSlotWidth = 4;

// The slot's little-endian bytes; the width is 0 for a slot that has no byte image.
std::size_t Encode(const CValue& aSlot, unsigned char (&aBytes)[MaxSlotWidth])
{
    std::uint32_t bits = 0;
    std::size_t width = 4;
    switch (aSlot.Type())
    {
    case EPrimitiveType::Integer:
        // A negative INTEGER becomes its sign-extended 32-bit pattern; for example, -1 gives FF FF
        // FF FF, of which width 2 keeps FF FF.
        bits = static_cast<std::uint32_t>(aSlot.IntegralValue());
        width = 2;
        break;
    case EPrimitiveType::Long:
        bits = static_cast<std::uint32_t>(aSlot.IntegralValue());
        break;
    case EPrimitiveType::Single:
        // bit_cast carries the SINGLE's IEEE bit pattern unchanged, so a write and a read of the
        // same bytes give back the same float.
        bits = std::bit_cast<std::uint32_t>(aSlot.SingleValue());
        break;
    default:
        return 0;
    }
    for (std::size_t i = 0; i < MaxSlotWidth; ++i)
    {
        aBytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    return width;
}

// Called only for slots that Encode gave a nonzero width, so the default case meets only SINGLE.
CValue Decode(EPrimitiveType aType, const unsigned char (&aBytes)[MaxSlotWidth])
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < MaxSlotWidth; ++i)
    {
        bits |= static_cast<std::uint32_t>(aBytes[i]) << (8 * i);
    }
    switch (aType)
    {
    case EPrimitiveType::Integer:
        // Only the low 16 bits count: the bytes 34 12 give 0x1234 = 4660, and FF FF gives -1.
        return CValue::Integer(static_cast<std::int16_t>(bits & 0xFFFF));
    case EPrimitiveType::Long:
        return CValue::Long(static_cast<std::int32_t>(bits));
    default:
        return CValue::Single(std::bit_cast<float>(bits));
    }
}

std::size_t Width(const CValue& aSlot)
{
    unsigned char bytes[MaxSlotWidth];
    return Encode(aSlot, bytes);
}

// How many slots, from the first, hold aByteCount bytes; empty when they run out or a slot
// without a byte image comes first.
std::optional<std::size_t> SlotsCovering(std::span<const CValue> aSlots, std::size_t aByteCount)
{
    std::size_t covered = 0;
    std::size_t slot = 0;
    while (covered < aByteCount)
    {
        if (slot == aSlots.size())
        {
            return std::nullopt;
        }
        const std::size_t width = Width(aSlots[slot]);
        if (width == 0)
        {
            return std::nullopt;
        }
        covered += width;
        ++slot;
    }
    return slot;
}

} // namespace

bool CBinaryLayout::Read(std::span<const CValue> aSlots, std::int32_t aByteSize, CByteString& aData)
{
    // A negative size is rejected before it is cast to size_t, where it would become huge.
    if (aSlots.empty() || aByteSize < 0)
    {
        return false;
    }
    // A String start slot yields its whole current contents; aByteSize plays no part here.
    if (aSlots[0].Type() == EPrimitiveType::String)
    {
        aData = aSlots[0].StringValue();
        return true;
    }
    const auto byteSize = static_cast<std::size_t>(aByteSize);
    const std::optional<std::size_t> slotCount = SlotsCovering(aSlots, byteSize);
    if (!slotCount)
    {
        return false;
    }
    // Sized to exactly byteSize, because the last slot may contribute only part of its bytes.
    aData.resize(byteSize);
    std::size_t position = 0;
    for (std::size_t slot = 0; slot < *slotCount; ++slot)
    {
        unsigned char bytes[MaxSlotWidth];
        // min trims the last slot to its leading bytes. For example, 5 bytes from INTEGER,
        // INTEGER, LONG copy 2, 2, then 1.
        const std::size_t count = std::min(Encode(aSlots[slot], bytes), byteSize - position);
        std::memcpy(aData.data() + position, bytes, count);
        position += count;
    }
    return true;
}

bool CBinaryLayout::Write(std::span<CValue> aSlots, CByteView aData)
{
    if (aSlots.empty())
    {
        return false;
    }
    if (aSlots[0].Type() == EPrimitiveType::String)
    {
        // The string's length must match exactly: a write neither grows nor shrinks it.
        if (aData.size() != aSlots[0].StringValue().size())
        {
            return false;
        }
        aSlots[0] = CValue::String(CByteString(aData));
        return true;
    }
    // Checked before any slot changes, which is what keeps a failed Write from touching the slots.
    const std::optional<std::size_t> slotCount = SlotsCovering(aSlots, aData.size());
    if (!slotCount)
    {
        return false;
    }
    std::size_t position = 0;
    for (std::size_t slot = 0; slot < *slotCount; ++slot)
    {
        // Starting from the slot's own bytes keeps the high-order bytes that a write ending
        // inside the slot does not reach.
        unsigned char bytes[MaxSlotWidth];
        const std::size_t count = std::min(Encode(aSlots[slot], bytes), aData.size() - position);
        std::memcpy(bytes, aData.data() + position, count);
        // Decoding with the slot's own type keeps each slot's type; only its value changes.
        aSlots[slot] = Decode(aSlots[slot].Type(), bytes);
        position += count;
    }
    return true;
}

} // namespace QBasic::Interpreter
