/*
 * Tests the instruction classes. Each instruction reports its own kind, and branch targets and
 * source positions can be set only once. Required expressions must be non-null, and a select-case
 * item throws when asked for a part its form lacks. The fixture's Value() makes a fresh constant-1
 * integer expression to fill expression slots. ExpectKind reads Kind() through the IInstruction
 * base, as code holding only a base reference would. Every failure shows up as CContractViolation.
 */
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Instructions/CAssignmentInstruction.h"
#include "qbasic/Program/Instructions/CBLoadInstruction.h"
#include "qbasic/Program/Instructions/CBranchInstruction.h"
#include "qbasic/Program/Instructions/CDefSegInstruction.h"
#include "qbasic/Program/Instructions/CExtensionCommandInstruction.h"
#include "qbasic/Program/Instructions/CFileCloseInstruction.h"
#include "qbasic/Program/Instructions/CFileGetInstruction.h"
#include "qbasic/Program/Instructions/CFileLineInputInstruction.h"
#include "qbasic/Program/Instructions/CFileOpenInstruction.h"
#include "qbasic/Program/Instructions/CFilePutInstruction.h"
#include "qbasic/Program/Instructions/CFileSeekInstruction.h"
#include "qbasic/Program/Instructions/CForInitInstruction.h"
#include "qbasic/Program/Instructions/CForInstruction.h"
#include "qbasic/Program/Instructions/CForNextInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsLineInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsPutInstruction.h"
#include "qbasic/Program/Instructions/CIfInstruction.h"
#include "qbasic/Program/Instructions/CLoopStartInstruction.h"
#include "qbasic/Program/Instructions/CMidInstruction.h"
#include "qbasic/Program/Instructions/COutInstruction.h"
#include "qbasic/Program/Instructions/CRedimInstruction.h"
#include "qbasic/Program/Instructions/CSelectCaseInstruction.h"
#include "qbasic/Program/Instructions/CSelectInstruction.h"
#include "qbasic/Program/Instructions/CSubCallInstruction.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace
{

using namespace QBasic::Program;

class CInstructionTest : public ::testing::Test
{
protected:
    CExpressionPtr Value()
    {
        // Each call builds a new object, so tests that compare addresses, such as low and high,
        // get distinct expressions.
        return std::make_shared<CExpression>(
            std::vector<CUnitPtr>{std::make_shared<CValueUnit>(CValue::Integer(1))}, EPrimitiveType::Integer);
    }

    // The compiler casts an instruction to the class its kind names.
    template <typename TInstruction> void ExpectKind(const TInstruction& aInstruction, EInstructionKind aKind)
    {
        // Kind() is called through the base reference; the typeid name in the failure message
        // shows which class failed.
        const IInstruction& instruction = aInstruction;
        EXPECT_EQ(instruction.Kind(), aKind) << typeid(TInstruction).name();
    }
};

TEST_F(CInstructionTest, EachInstructionNamesItsOwnKind)
{
    // One expression fills every argument, since these constructors need only some non-null
    // expression.
    const CExpressionPtr e = Value();
    const auto name = std::make_shared<CName>(CIdentifier("a"), false, 0);
    ExpectKind(CAssignmentInstruction(e, e, false), EInstructionKind::Assignment);
    ExpectKind(CBLoadInstruction(e), EInstructionKind::BLoad);
    ExpectKind(CBranchInstruction(), EInstructionKind::Branch);
    // DefSeg takes a null address expression, which RequiredExpressionsMustBePresent confirms.
    ExpectKind(CDefSegInstruction(nullptr), EInstructionKind::DefSeg);
    ExpectKind(CExtensionCommandInstruction(EExtensionCommand::KeyStop, {}), EInstructionKind::ExtensionCommand);
    ExpectKind(CFileCloseInstruction(e), EInstructionKind::FileClose);
    ExpectKind(CFileGetInstruction(e, e), EInstructionKind::FileGet);
    ExpectKind(CFileLineInputInstruction(e, e), EInstructionKind::FileLineInput);
    ExpectKind(CFileOpenInstruction(e, EFileMode::Input, e), EInstructionKind::FileOpen);
    ExpectKind(CFilePutInstruction(e, e), EInstructionKind::FilePut);
    ExpectKind(CFileSeekInstruction(e, e), EInstructionKind::FileSeek);
    // The last argument is the step expression, which may be null.
    ExpectKind(CForInitInstruction(0, e, e, e, nullptr), EInstructionKind::ForInit);
    ExpectKind(CForInstruction(0), EInstructionKind::For);
    ExpectKind(CForNextInstruction(0, 1), EInstructionKind::ForNext);
    ExpectKind(CGraphicsLineInstruction(e, e, e, e, e, ELineType::Box), EInstructionKind::GraphicsLine);
    ExpectKind(CGraphicsPutInstruction(e, e, e, EPutOperation::PSet), EInstructionKind::GraphicsPut);
    ExpectKind(CIfInstruction(e), EInstructionKind::If);
    // -1 is accepted as the LoopStart target here; -2 throws further down.
    ExpectKind(CLoopStartInstruction(false, nullptr, -1), EInstructionKind::LoopStart);
    ExpectKind(CMidInstruction(e, e, e), EInstructionKind::Mid);
    ExpectKind(COutInstruction(e, e), EInstructionKind::Out);
    ExpectKind(CRedimInstruction(name, e), EInstructionKind::Redim);
    ExpectKind(CSelectCaseInstruction(0, {CSelectCase(e)}), EInstructionKind::SelectCase);
    ExpectKind(CSelectInstruction(0, e), EInstructionKind::Select);
    ExpectKind(CSubCallInstruction(CIdentifier("Draw"), 0, {e}), EInstructionKind::SubCall);
}

TEST_F(CInstructionTest, BranchTargetsAreSetOnceAndReadOnlyWhenSet)
{
    CIfInstruction condition(Value());
    // Reading the target before it has been set throws.
    EXPECT_THROW(condition.GetNextInstruction(), Util::CContractViolation);
    // Setting the target through the IBranchInstruction interface reaches the same instruction.
    IBranchInstruction& branch = condition;
    branch.SetNextInstruction(4);
    EXPECT_EQ(condition.GetNextInstruction(), 4);
    // A second set throws, even with a different value.
    EXPECT_THROW(condition.SetNextInstruction(5), Util::CContractViolation);

    CForInstruction loop(3);
    // A negative target is rejected; 0 is a valid target.
    EXPECT_THROW(loop.SetNextInstruction(-1), Util::CContractViolation);
    loop.SetNextInstruction(0);
    EXPECT_EQ(loop.GetNextInstruction(), 0);

    // LOOP knows its DO at once; DO learns its exit when LOOP is reached.
    const CLoopStartInstruction loopEnd(true, nullptr, 0);
    // A target given at construction reads back at once.
    EXPECT_EQ(loopEnd.GetNextInstruction(), 0);
    // The constructor accepts -1 but rejects -2, so -1 is the only negative value allowed.
    EXPECT_THROW(CLoopStartInstruction(false, nullptr, -2), Util::CContractViolation);
    // ForNext rejects a negative second argument.
    EXPECT_THROW(CForNextInstruction(0, -1), Util::CContractViolation);
}

TEST_F(CInstructionTest, SourcePositionIsSetOnce)
{
    CBranchInstruction branch;
    // Line() reads 0 until source info is set.
    EXPECT_EQ(branch.Line(), 0);
    branch.SetSourceInfo(12, 4);
    EXPECT_EQ(branch.Line(), 12);
    EXPECT_EQ(branch.Pos(), 4);
    // A second SetSourceInfo throws, even with zeros.
    EXPECT_THROW(branch.SetSourceInfo(0, 0), Util::CContractViolation);
    CBranchInstruction other;
    // A negative line throws, even on a fresh instruction.
    EXPECT_THROW(other.SetSourceInfo(-1, 0), Util::CContractViolation);
}

TEST_F(CInstructionTest, RequiredExpressionsMustBePresent)
{
    const CExpressionPtr e = Value();
    EXPECT_THROW(CAssignmentInstruction(nullptr, e, false), Util::CContractViolation);
    EXPECT_THROW(CAssignmentInstruction(e, nullptr, false), Util::CContractViolation);
    // In ForInit the fourth expression is required, while the fifth (the step) is optional.
    EXPECT_THROW(CForInitInstruction(0, e, e, nullptr, e), Util::CContractViolation);
    EXPECT_THROW(CSubCallInstruction(CIdentifier("s"), 0, {nullptr}), Util::CContractViolation);
    // A negative first argument throws.
    EXPECT_THROW(CSelectInstruction(-1, e), Util::CContractViolation);
    // The optional ones may be absent.
    EXPECT_EQ(CForInitInstruction(0, e, e, e, nullptr).GetStepExpression(), nullptr);
    EXPECT_EQ(CDefSegInstruction(nullptr).AddressExpression(), nullptr);
    // GetExpression hands back the raw pointer of the very object passed in.
    EXPECT_EQ(CLoopStartInstruction(true, e, -1).GetExpression(), e.get());
}

TEST_F(CInstructionTest, SelectCaseItemsExposeOnlyTheirOwnParts)
{
    const CExpressionPtr low = Value();
    const CExpressionPtr high = Value();
    // The three case forms are a single value (Normal), a range with start and end, and an IS
    // comparison with an operator.
    const CSelectCase normal(low);
    const CSelectCase range(low, high);
    const CSelectCase is(ECaseIsOperator::GreaterOrEqual, high);
    EXPECT_EQ(normal.GetType(), ECaseType::Normal);
    // The accessors return references to the stored expressions, so their addresses equal the
    // shared pointers' targets.
    EXPECT_EQ(&range.GetEndExpression(), high.get());
    EXPECT_EQ(is.GetOperator(), ECaseIsOperator::GreaterOrEqual);
    EXPECT_EQ(&is.GetExpression(), high.get());
    // Asking for the end of a Normal case, or the operator of a range, throws.
    EXPECT_THROW(normal.GetEndExpression(), Util::CContractViolation);
    EXPECT_THROW(range.GetOperator(), Util::CContractViolation);
    // A range needs both of its ends.
    EXPECT_THROW(CSelectCase(low, nullptr), Util::CContractViolation);
}

} // namespace
