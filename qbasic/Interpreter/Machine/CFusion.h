#pragma once

#include "qbasic/Interpreter/Machine/SOperation.h"
#include "qbasic/Program/CValue.h"

#include <cstdint>
#include <vector>

namespace QBasic::Interpreter::Machine
{

// The second pass over a procedure's flat code: the compiler lowers each statement into
// plain operations, and this pass replaces the runs that loops and conditions repeat most
// (i + 1, x = y + z, IF n < 2, s$ = s$ + t$) by single fused operations, from a table of
// patterns (see CFusion.cpp). A run never takes in an operation that a jump or an
// instruction starts at, other than its first, so every target still means the same code.
class CFusion
{
  public:
    // aCode: a finished procedure's operations, their jump targets resolved; aInstructionStarts:
    // where each instruction's operations start; aConstants: the constants PushConstant names.
    // Rewrites the code and moves the starts and the jump targets with it.
    static void Fuse(std::vector<SOperation>& aCode, std::vector<std::int32_t>& aInstructionStarts,
                     const std::vector<Program::CValue>& aConstants);
};

} // namespace QBasic::Interpreter::Machine
