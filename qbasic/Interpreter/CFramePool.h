#pragma once

#include "qbasic/Interpreter/CStackFrame.h"
#include "qbasic/Program/CProcedure.h"
#include "util/Contracts.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace QBasic::Interpreter
{

// Every frame one SUB or FUNCTION has ever needed. A call takes a frame and its return gives
// it back, so once a procedure has run at its deepest recursion its calls allocate nothing:
// variables and buffers are all reused. The call stack is last in, first out, and so are
// the calls of one procedure on it: the pool is a stack too, its frames below mInUse on the
// call stack and the rest free.
// Inline: every call and return goes through it.
class CFramePool final
{
public:
    // The frames' arrays take their slots from aBudget (see CVariable).
    explicit CFramePool(const Program::CProcedure& aProcedure, CArrayBudget* aBudget = nullptr)
        : mProcedure(&aProcedure), mBudget(aBudget)
    {
    }

    CFramePool(const CFramePool&) = delete;
    CFramePool& operator=(const CFramePool&) = delete;

    // A frame at the procedure's first operation, ready for Bind (see CStackFrame::Restart).
    // The pool keeps it; it is the pool's until Give.
    CStackFrame* Take()
    {
        if (mInUse == mFrames.size()) [[unlikely]]
        {
            return Grow();
        }
        CStackFrame* frame = mFrames[mInUse++].get();
        frame->Restart();
        return frame;
    }
    // Takes back the frame taken last, whose call has returned.
    void Give(const CStackFrame* aFrame)
    {
        Util::Require(mInUse > 0 && mFrames[mInUse - 1].get() == aFrame,
                      "frames go back in the order they left");
        --mInUse;
    }

private:
    // A new frame, for a call deeper than any before; out of line, so that Take stays small.
    [[gnu::noinline]] CStackFrame* Grow()
    {
        mFrames.push_back(std::make_unique<CStackFrame>(*mProcedure, this, mBudget));
        return mFrames[mInUse++].get();
    }

    const Program::CProcedure* mProcedure;
    CArrayBudget* mBudget;
    std::vector<std::unique_ptr<CStackFrame>> mFrames;
    std::size_t mInUse = 0;
};

} // namespace QBasic::Interpreter
