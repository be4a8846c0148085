#pragma once

#include "qbasic/Interpreter/CStackFrame.h"
#include "qbasic/Program/CProcedure.h"
#include "util/Contracts.h"

#include <memory>
#include <vector>

namespace QBasic::Interpreter
{

// The frames of one SUB or FUNCTION that are off the call stack. A call takes a frame and
// its return gives the frame back, so once a procedure has run at its deepest recursion its
// calls allocate nothing: variables and buffers are all reused.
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
    std::unique_ptr<CStackFrame> Take()
    {
        if (mFrames.empty()) [[unlikely]]
        {
            return std::make_unique<CStackFrame>(*mProcedure, this, mBudget);
        }
        std::unique_ptr<CStackFrame> frame = std::move(mFrames.back());
        mFrames.pop_back();
        frame->Restart();
        return frame;
    }
    // Takes back a frame of this pool whose call has returned.
    void Give(std::unique_ptr<CStackFrame>&& aFrame)
    {
        Util::Require(aFrame != nullptr && aFrame->Pool() == this, "a frame goes back to its own pool");
        mFrames.push_back(std::move(aFrame));
    }

private:
    const Program::CProcedure* mProcedure;
    CArrayBudget* mBudget;
    std::vector<std::unique_ptr<CStackFrame>> mFrames;
};

} // namespace QBasic::Interpreter
