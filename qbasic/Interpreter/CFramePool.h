#pragma once

#include "qbasic/Interpreter/CStackFrame.h"
#include "qbasic/Program/CProcedure.h"

#include <memory>
#include <vector>

namespace QBasic::Interpreter
{

// The frames of one SUB or FUNCTION that are off the call stack. A call takes a frame and
// its return gives the frame back, so once a procedure has run at its deepest recursion its
// calls allocate nothing: variables, instruction interpreters and buffers are all reused.
class CFramePool final
{
public:
    explicit CFramePool(const Program::CProcedure& aProcedure) : mProcedure(&aProcedure) {}

    CFramePool(const CFramePool&) = delete;
    CFramePool& operator=(const CFramePool&) = delete;

    // A frame at the procedure's first instruction, ready for Bind (see CStackFrame::Restart).
    std::unique_ptr<CStackFrame> Take();
    // Takes back a frame of this pool whose call has returned.
    void Give(std::unique_ptr<CStackFrame> aFrame);

private:
    const Program::CProcedure* mProcedure;
    std::vector<std::unique_ptr<CStackFrame>> mFrames;
};

} // namespace QBasic::Interpreter
