#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Program/CValue.h"

#include <cstdint>
#include <span>

namespace QBasic::Interpreter
{

// The byte view of variable slots, which BLOAD fills, file GET and PUT transfer and
// graphics PUT reads as an image. From a start slot on, the bytes are the slots in slot
// order, each number little-endian in its own width (INTEGER 2, LONG and SINGLE 4); element
// and record boundaries play no part. A STRING takes part only as the start slot, with
// exactly its own bytes.
//
// A transfer may end inside a slot: a read then takes that slot's leading (low-order)
// bytes and a write replaces them and keeps the rest, so an image with an odd number of
// pixels or a file of odd length fits an INTEGER array.
class CBinaryLayout final
{
public:
    // The first aByteSize bytes of aSlots (aSlots[0] is the start slot) into aData, whose
    // capacity is reused; false when the slots cannot supply them.
    static bool Read(std::span<const Program::CValue> aSlots, std::int32_t aByteSize, CByteString& aData);
    // Stores aData into aSlots from the start slot on; false, with the slots untouched,
    // when the data does not fit them.
    static bool Write(std::span<Program::CValue> aSlots, CByteView aData);
};

} // namespace QBasic::Interpreter
