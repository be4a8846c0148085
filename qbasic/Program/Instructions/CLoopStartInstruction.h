#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CBranchTarget.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"

#include <cstdint>

namespace QBasic::Program
{

// DO and LOOP. Without an expression it jumps exactly when Until is true; with one it
// jumps when (value non-zero) equals Until.
class CLoopStartInstruction final : public CInstruction
{
public:
    CLoopStartInstruction(bool aUntil, CExpressionPtr aExpression, std::int32_t aNextInstruction)
        : mUntil(aUntil), mExpression(std::move(aExpression)), mNextInstruction(aNextInstruction)
    {
    }

    EInstructionKind Kind() const override { return EInstructionKind::LoopStart; }

    bool GetUntil() const { return mUntil; }
    const CExpression* GetExpression() const { return mExpression.get(); }
    std::int32_t GetNextInstruction() const { return mNextInstruction.Get(); }
    void SetNextInstruction(std::int32_t aNextInstruction) { mNextInstruction.Set(aNextInstruction); }

private:
    bool mUntil;
    CExpressionPtr mExpression;     // INTEGER; may be null
    CBranchTarget mNextInstruction; // -1 at DO until LOOP is reached; the index of the DO instruction at LOOP
};

} // namespace QBasic::Program
