#pragma once

#include <cstdint>

namespace QBasic::Program
{

// A branch target: an index into the procedure's instruction list, -1 while the
// parser has not reached the end of the block. It is set exactly once; reading it
// before that is a defect. A target may equal the list's length, which leaves the
// procedure.
class CBranchTarget
{
public:
    // Requires aInitial >= -1.
    explicit CBranchTarget(std::int32_t aInitial = -1);

    bool IsSet() const { return mTarget >= 0; }
    // Requires IsSet().
    std::int32_t Get() const;
    // Requires !IsSet() and aTarget >= 0.
    void Set(std::int32_t aTarget);

private:
    std::int32_t mTarget;
};

} // namespace QBasic::Program
