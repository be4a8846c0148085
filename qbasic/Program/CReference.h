#pragma once

#include "qbasic/Program/CName.h"
#include "qbasic/Program/CType.h"
#include "util/Contracts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

namespace QBasic::Program
{

// The designation of one variable slot (or of a whole array): which variable,
// in which frame, which element and which record leaf. The interpreter makes one
// for every assignment target and by-reference argument, so it is a small,
// trivially copyable value that never allocates:
//
// - the name and the type are borrowed from the program (a CReference stores
//   their addresses). The program outlives every reference: the interpreter holds
//   the program for as long as it holds values. Never build a reference from a
//   temporary CName or CType.
// - the variable is reached through Name().Slot() and Name().Shared() (see CName),
//   the frame through StackFrame().
// - the subscripts live in an inline buffer of CType::MaxDimensions entries.
class CReference
{
public:
    static constexpr std::int32_t MaxSubscripts = CType::MaxDimensions;

    // aStackFrame is -1 exactly when aName.Shared() (the program's shared
    // variables), else the index of the frame that holds the variable. Requires at
    // most MaxSubscripts subscripts and aRecordOffset >= 0.
    // Inline: a reference is built for every assignment.
    CReference(const CName& aName, std::int32_t aStackFrame, std::span<const std::int32_t> aSubscripts,
               std::int32_t aRecordOffset, const CType& aType)
        : mName(&aName), mType(&aType), mStackFrame(aStackFrame), mRecordOffset(aRecordOffset),
          mSubscriptCount(static_cast<std::int32_t>(aSubscripts.size())), mSubscripts{}
    {
        Util::Require(aName.Shared() ? aStackFrame == -1 : aStackFrame >= 0,
                      "a shared variable has frame -1, a local one a frame index");
        Util::Require(aSubscripts.size() <= static_cast<std::size_t>(MaxSubscripts),
                      "at most MaxSubscripts subscripts");
        Util::Require(aRecordOffset >= 0, "a record offset is not negative");
        std::copy(aSubscripts.begin(), aSubscripts.end(), mSubscripts.begin());
    }

    const CName& Name() const { return *mName; }
    std::int32_t StackFrame() const { return mStackFrame; }
    // Zero-based element subscripts; empty for a scalar, a record or a whole array.
    std::span<const std::int32_t> Subscripts() const
    {
        return {mSubscripts.data(), static_cast<std::size_t>(mSubscriptCount)};
    }
    // The primitive leaf inside a record; 0 when not a record field.
    std::int32_t RecordOffset() const { return mRecordOffset; }
    // What is designated: a primitive, a record or, for a whole array, its type as
    // the reference was taken with.
    const CType& Type() const { return *mType; }

private:
    const CName* mName;
    const CType* mType;
    std::int32_t mStackFrame;
    std::int32_t mRecordOffset;
    std::int32_t mSubscriptCount;
    std::array<std::int32_t, MaxSubscripts> mSubscripts;
};

static_assert(std::is_trivially_copyable_v<CReference>, "references are copied with the values that hold them");

} // namespace QBasic::Program
