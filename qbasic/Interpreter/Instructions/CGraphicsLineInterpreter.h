/*
 * Declares the LINE interpreter, whose four coordinate members carry the evaluated endpoints
 * across the stages of one execution.
 */
#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CGraphicsLineInstruction.h"

namespace QBasic::Interpreter
{

// LINE (x0, y0)-(x1, y1), colour [, B | , BF].
class CGraphicsLineInterpreter final : public CInstructionInterpreterBase<Program::CGraphicsLineInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    // The colour has no member: the last stage reads it directly as the expression result.
    std::int32_t mX0 = 0;
    std::int32_t mY0 = 0;
    std::int32_t mX1 = 0;
    std::int32_t mY1 = 0;
};

} // namespace QBasic::Interpreter
