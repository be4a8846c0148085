// The fusion pass on hand-made code: runs fuse only within what no jump or instruction starts
// inside of, and the jumps and instruction starts move with the code they name.
#include "qbasic/Interpreter/Machine/CFusion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QBasic::Interpreter::Machine
{
namespace
{

using Program::CValue;

// An operation's name, and where it jumps for one that jumps.
std::string Describe(const SOperation& aOperation)
{
    // The name comes from the opcode's info entry.
    std::string text(InfoOf(aOperation.mOpcode).mName);
    // For jumping layouts mA holds the target index; it is appended so each case can check where a
    // jump points after the code has moved.
    if (aOperation.Layout() == EOperandLayout::Jump || aOperation.Layout() == EOperandLayout::JumpLocalCompare)
    {
        text += "->" + std::to_string(aOperation.mA);
    }
    return text;
}

// mStarts are the indices where instructions begin before fusion, and mFusedStarts are those
// indices after it. mFused lists the expected Describe text for each operation that remains.
struct SFusionCase
{
    const char* mName;
    std::vector<SOperation> mCode;
    std::vector<std::int32_t> mStarts;
    std::vector<std::string> mFused;
    std::vector<std::int32_t> mFusedStarts;
};

TEST(CFusionTest, RunsStayWithinTheirTargetsAndTargetsMoveWithTheCode)
{
    // Constant 0 is the INTEGER 1; slots 0 and 1 are INTEGER locals.
    const std::vector<CValue> constants = {CValue::Integer(1)};
    // Pushes constant 0, the INTEGER 1.
    const SOperation one = SOperation::Constant(0);
    const SOperation loadA = SOperation::Slot(EOpcode::LoadLocalNumber, 0, 0);
    const SOperation storeB = SOperation::Slot(EOpcode::StoreLocalNumber, 1, 0);
    const SOperation add = SOperation::Plain(EOpcode::AddInteger);
    const SOperation less = SOperation::Plain(EOpcode::LessNumber);
    const SOperation end = SOperation::Plain(EOpcode::End);
    // In the first case the four operations from index 0 become one, so the jump at index 4 moves
    // to index 1 and both its start and its target follow. In the third case, Jump->3 lands on
    // JumpIfZero, so only the first three operations shrink to two, and the targets 5 and 3 become
    // 4 and 2. In the last case the run starts exactly where the first jump lands, so four
    // operations fuse into one and the end moves from 5 to 2.
    const std::vector<SFusionCase> cases{
        {"b = a + 1, then a jump back to it",
         {one, loadA, add, storeB, SOperation::Jump(EOpcode::Jump, 0), end},
         {0, 4},
         {"StepLocalInteger", "Jump->0", "End"},
         {0, 1}},
        {"a run does not take in an instruction that starts inside it",
         {one, loadA, add, storeB, end},
         {0, 1},
         {"PushConstant", "LoadLocalNumber", "AddInteger", "StoreLocalNumber", "End"},
         {0, 1}},
        {"nor an operation a jump lands on",
         {one, loadA, less, SOperation::Jump(EOpcode::JumpIfZero, 5), SOperation::Jump(EOpcode::Jump, 3), end},
         {0},
         {"LoadLocalNumber", "CompareConstant", "JumpIfZero->4", "Jump->2", "End"},
         {0}},
        {"IF a < 1 after an ELSE's jump: the jump lands on the fused test, the test on the end",
         {SOperation::Jump(EOpcode::Jump, 1), one, loadA, less, SOperation::Jump(EOpcode::JumpIfZero, 5), end},
         {0, 1},
         {"Jump->1", "JumpUnlessLocalConstant->2", "End"},
         {0, 1}},
    };
    for (const SFusionCase& testCase : cases)
    {
        // Fuse rewrites both vectors in place, so each case works on copies.
        std::vector<SOperation> code = testCase.mCode;
        std::vector<std::int32_t> starts = testCase.mStarts;
        CFusion::Fuse(code, starts, constants);
        std::vector<std::string> fused;
        for (const SOperation& operation : code)
        {
            fused.push_back(Describe(operation));
        }
        EXPECT_EQ(fused, testCase.mFused) << testCase.mName;
        EXPECT_EQ(starts, testCase.mFusedStarts) << testCase.mName;
    }
}

} // namespace
} // namespace QBasic::Interpreter::Machine
