/*
 * Collects one procedure's instructions while it is compiled and patches forward branches once
 * their targets are known. Emit stamps each instruction with the position last set by
 * SetStatementPosition and returns its index. Blocks record such indexes in contexts, and
 * CloseLoop, PatchExitProcedures or SetTarget later point them at NextIndex(). AddStack keeps a
 * running frame-slot count and its peak. TakeInstructions hands the list over and resets every
 * field for the next procedure.
 */
#include "qbasic/Parser/CProcedureCode.h"

#include "qbasic/Program/Instructions/CForInstruction.h"
#include "qbasic/Program/Instructions/CLoopStartInstruction.h"
#include "qbasic/Program/Instructions/IBranchInstruction.h"
#include "util/Contracts.h"

#include <algorithm>

namespace QBasic::Parser
{

void CProcedureCode::SetStatementPosition(std::int32_t aLine, std::int32_t aPos)
{
    mStatementLine = aLine;
    mStatementPos = aPos;
}

std::int32_t CProcedureCode::Emit(std::shared_ptr<Program::CInstruction> aInstruction)
{
    Util::Require(aInstruction != nullptr, "an emitted instruction exists");
    aInstruction->SetSourceInfo(mStatementLine, mStatementPos);
    mInstructions.push_back(std::move(aInstruction));
    // The index of the instruction just appended: with two instructions already in the list, the
    // new one gets index 2.
    return NextIndex() - 1;
}

template <typename T>
T* CProcedureCode::InstructionAs(std::int32_t aIndex) const
{
    Util::Require(aIndex >= 0 && aIndex < NextIndex(), "a patched instruction exists");
    return dynamic_cast<T*>(mInstructions[static_cast<std::size_t>(aIndex)].get());
}

void CProcedureCode::SetTarget(std::int32_t aIndex, std::int32_t aTarget)
{
    // Tries each instruction kind that carries a target in turn; any other kind fails the final
    // Require.
    if (auto* branch = InstructionAs<Program::IBranchInstruction>(aIndex))
    {
        branch->SetNextInstruction(aTarget);
    }
    else if (auto* forInstruction = InstructionAs<Program::CForInstruction>(aIndex))
    {
        forInstruction->SetNextInstruction(aTarget);
    }
    else
    {
        auto* loop = InstructionAs<Program::CLoopStartInstruction>(aIndex);
        Util::Require(loop != nullptr, "only branching instructions get a target");
        loop->SetNextInstruction(aTarget);
    }
}

bool CProcedureCode::LoopHasCondition(std::int32_t aIndex) const
{
    const auto* loop = InstructionAs<Program::CLoopStartInstruction>(aIndex);
    Util::Require(loop != nullptr, "a DO context points to its loop start");
    return loop->GetExpression() != nullptr;
}

void CProcedureCode::AddStack(std::int32_t aDelta)
{
    mCurrentStackSize += aDelta;
    Util::Require(mCurrentStackSize >= 0, "blocks release only the slots they reserved");
    // The peak survives releases: adding 3 and then 1 gives a current 4 and a size of 4, and
    // releasing both leaves current 0 with the size still 4.
    mStackSize = std::max(mStackSize, mCurrentStackSize);
}

SContext CProcedureCode::PopContext()
{
    SContext innermost = std::move(mContext.back());
    mContext.pop_back();
    return innermost;
}

void CProcedureCode::CloseLoop(const SContext& aLoop)
{
    // NextIndex() is the instruction after the closing LOOP or NEXT, so the loop start and every
    // EXIT jump past the close.
    SetTarget(aLoop.InstructionIndex, NextIndex());
    for (const std::int32_t exit : aLoop.ExitInstructions)
    {
        SetTarget(exit, NextIndex());
    }
}

void CProcedureCode::PatchExitProcedures()
{
    for (const std::int32_t exit : mExitProcedureInstructions)
    {
        SetTarget(exit, NextIndex());
    }
    // Cleared so that a later call cannot patch the same exits again.
    mExitProcedureInstructions.clear();
}

std::vector<Program::CInstructionPtr> CProcedureCode::TakeInstructions()
{
    std::vector<Program::CInstructionPtr> instructions(mInstructions.begin(), mInstructions.end());
    *this = CProcedureCode();
    return instructions;
}

} // namespace QBasic::Parser
