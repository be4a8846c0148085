/*
 * Take hands out the frame given back last, restarted, or else a new frame of the procedure when
 * none is free; Give accepts only frames that carry this pool.
 */
#include "qbasic/Interpreter/CFramePool.h"

#include "util/Contracts.h"

namespace QBasic::Interpreter
{

std::unique_ptr<CStackFrame> CFramePool::Take()
{
    if (mFrames.empty())
    {
        return std::make_unique<CStackFrame>(*mProcedure, this);
    }
    std::unique_ptr<CStackFrame> frame = std::move(mFrames.back());
    mFrames.pop_back();
    frame->Restart();
    return frame;
}

void CFramePool::Give(std::unique_ptr<CStackFrame> aFrame)
{
    Util::Require(aFrame != nullptr && aFrame->Pool() == this, "a frame goes back to its own pool");
    mFrames.push_back(std::move(aFrame));
}

} // namespace QBasic::Interpreter
