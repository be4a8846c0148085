#pragma once

#include "qbasic/Parser/SContext.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/IInstruction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QBasic::Parser
{

// The code of the procedure being compiled: its instruction list, the open blocks
// whose branch targets are still to be patched, and the frame-stack slots its FOR
// and SELECT blocks need.
class CProcedureCode
{
public:
    // The source position every instruction emitted from now on carries: the first
    // token of the statement being compiled.
    void SetStatementPosition(std::int32_t aLine, std::int32_t aPos);
    std::int32_t StatementLine() const { return mStatementLine; }
    std::int32_t StatementPos() const { return mStatementPos; }
    // Appends the instruction; returns its index.
    std::int32_t Emit(std::shared_ptr<Program::CInstruction> aInstruction);
    // The index the next instruction will get.
    std::int32_t NextIndex() const { return static_cast<std::int32_t>(mInstructions.size()); }
    // Sets the target of the branch, IF, CASE, FOR or loop instruction at aIndex.
    void SetTarget(std::int32_t aIndex, std::int32_t aTarget);
    // The DO instruction at aIndex carries a condition.
    bool LoopHasCondition(std::int32_t aIndex) const;

    // Frame-stack slots: FOR reserves 3, SELECT 1; the deepest need is the stack size.
    void AddStack(std::int32_t aDelta);
    std::int32_t CurrentStack() const { return mCurrentStackSize; }
    std::int32_t StackSize() const { return mStackSize; }

    std::vector<SContext>& Contexts() { return mContext; }
    bool HasOpenBlocks() const { return !mContext.empty(); }
    // Takes the innermost open block off the list.
    SContext PopContext();
    // Points the loop's start instruction and its EXIT DO / EXIT FOR branches at the
    // next instruction: the closing LOOP or NEXT has just been emitted.
    void CloseLoop(const SContext& aLoop);
    void AddExitProcedure(std::int32_t aIndex) { mExitProcedureInstructions.push_back(aIndex); }
    // Points every EXIT SUB / EXIT FUNCTION past the last instruction.
    void PatchExitProcedures();

    // Hands the finished list over and starts an empty procedure.
    std::vector<Program::CInstructionPtr> TakeInstructions();

private:
    template <typename T>
    T* InstructionAs(std::int32_t aIndex) const;

    std::vector<std::shared_ptr<Program::CInstruction>> mInstructions; // the code; patched until handed over
    std::int32_t mStatementLine = 0;                // where the current statement starts
    std::int32_t mStatementPos = 0;
    std::int32_t mStackSize = 0;                    // the deepest frame-stack need seen
    std::int32_t mCurrentStackSize = 0;             // the slots in use at this point
    std::vector<SContext> mContext;                 // the open blocks, innermost last
    std::vector<std::int32_t> mExitProcedureInstructions; // EXIT SUB / EXIT FUNCTION branches
};

} // namespace QBasic::Parser
