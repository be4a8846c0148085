/*
 * Builds a reference after checking that its frame agrees with whether the name is shared, that
 * its subscripts fit the inline buffer and that its record offset is not negative.
 */
#include "qbasic/Program/CReference.h"

#include "qbasic/Program/CName.h"
#include "util/Contracts.h"

#include <algorithm>

namespace QBasic::Program
{

CReference::CReference(const CName& aName, std::int32_t aStackFrame, std::span<const std::int32_t> aSubscripts,
                       std::int32_t aRecordOffset, const CType& aType)
    : mName(&aName), mType(&aType), mStackFrame(aStackFrame), mRecordOffset(aRecordOffset),
      mSubscriptCount(static_cast<std::int32_t>(aSubscripts.size())), mSubscripts{}
{
    Util::Require(aName.Shared() ? aStackFrame == -1 : aStackFrame >= 0,
                  "a shared variable has frame -1, a local one a frame index");
    Util::Require(aSubscripts.size() <= static_cast<std::size_t>(MaxSubscripts),
                  "at most MaxSubscripts subscripts");
    Util::Require(aRecordOffset >= 0, "a record offset is not negative");
    // Buffer entries past the subscript count stay zero from the value-initialized array;
    // Subscripts() exposes only the first mSubscriptCount of them.
    std::copy(aSubscripts.begin(), aSubscripts.end(), mSubscripts.begin());
}

} // namespace QBasic::Program
