#pragma once

#include "qbasic/Interpreter/CArrayBudget.h"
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
    // The pool keeps it; it is the pool's until Give. Null, taking nothing, when the frame's
    // arrays do not fit the budget, which then names the array it refused.
    CStackFrame* Take()
    {
        if (mInUse < mFrames.size()) [[likely]]
        {
            CStackFrame* frame = mFrames[mInUse].get();
            if (!frame->Resets()) [[likely]]
            {
                ++mInUse;
                frame->Restart();
                return frame;
            }
        }
        return TakeFresh();
    }
    // Takes back the frame taken last, whose call has returned.
    void Give(const CStackFrame* aFrame)
    {
        Util::Require(mInUse > 0 && mFrames[mInUse - 1].get() == aFrame,
                      "frames go back in the order they left");
        --mInUse;
    }

private:
    // Take's slow path, out of line so that Take stays small: a new frame for a call deeper
    // than any before, or one whose locals go back to their initial values. Only then can an
    // array be refused.
    [[gnu::noinline]] CStackFrame* TakeFresh()
    {
        if (mInUse == mFrames.size())
        {
            // Made with its initial values.
            mFrames.push_back(std::make_unique<CStackFrame>(*mProcedure, this, mBudget));
        }
        else
        {
            mFrames[mInUse]->Restart();
        }
        CStackFrame* frame = mFrames[mInUse].get();
        if (mBudget != nullptr && mBudget->Refused() != nullptr)
        {
            return nullptr;
        }
        ++mInUse;
        return frame;
    }

    const Program::CProcedure* mProcedure;
    CArrayBudget* mBudget;
    std::vector<std::unique_ptr<CStackFrame>> mFrames;
    std::size_t mInUse = 0;
};

} // namespace QBasic::Interpreter
