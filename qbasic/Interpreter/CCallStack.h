#pragma once

#include "qbasic/Program/Limits.h"
#include "util/Contracts.h"

#include <cstddef>
#include <memory>

namespace QBasic::Interpreter
{

class CStackFrame;

// The interpreter's call stack; the last frame is the running one, the first the main code's.
// The frames belong to the interpreter (the main code's) and to the pools of their
// procedures. Its room for the main code's frame and Limits::MaxCallDepth calls is taken
// once, so that the push of every call is one store after the depth check it needs anyway.
class CCallStack final
{
public:
    CCallStack() : mFrames(std::make_unique<CStackFrame*[]>(Capacity)) {}

    CCallStack(const CCallStack&) = delete;
    CCallStack& operator=(const CCallStack&) = delete;

    // False, pushing nothing, when the stack holds the main code's frame and
    // Limits::MaxCallDepth calls already.
    bool Push(CStackFrame* aFrame)
    {
        if (mSize == Capacity) [[unlikely]]
        {
            return false;
        }
        mFrames[mSize++] = aFrame;
        return true;
    }
    // Requires a frame above the main code's: the main code's frame stays for the whole run.
    void Pop()
    {
        Util::Require(mSize > 1, "the main code's frame stays on the stack");
        --mSize;
    }

    std::size_t size() const { return mSize; }
    CStackFrame* operator[](std::size_t aIndex) const { return mFrames[aIndex]; }
    CStackFrame* front() const { return mFrames[0]; }
    CStackFrame* back() const { return mFrames[mSize - 1]; }
    CStackFrame* const* begin() const { return mFrames.get(); }
    CStackFrame* const* end() const { return mFrames.get() + mSize; }

private:
    static constexpr std::size_t Capacity = Program::Limits::MaxCallDepth + 1;

    std::unique_ptr<CStackFrame*[]> mFrames;
    std::size_t mSize = 0;
};

} // namespace QBasic::Interpreter
