#include "qbasic/Interpreter/IInstructionInterpreter.h"
#include "qbasic/Interpreter/IInstructionInterpreterFactory.h"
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
#include <typeindex>
#include <typeinfo>

namespace
{

using namespace QBasic::Program;
using QBasic::Interpreter::IInstructionInterpreter;
using QBasic::Interpreter::IInterpreterState;

class CInertInterpreter final : public IInstructionInterpreter
{
public:
    bool Execute(IInterpreterState&, bool&) override { return true; }
};

// Records which overload each instruction asked for.
class CRecordingFactory final : public QBasic::Interpreter::IInstructionInterpreterFactory
{
public:
    std::type_index mLast = typeid(void);
    CInertInterpreter mInterpreter;

    IInstructionInterpreter& CreateInterpreter(const CAssignmentInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CBLoadInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CBranchInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CDefSegInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CExtensionCommandInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CFileCloseInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CFileGetInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CFileLineInputInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CFileOpenInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CFilePutInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CFileSeekInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CForInitInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CForInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CForNextInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CGraphicsLineInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CGraphicsPutInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CIfInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CLoopStartInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CMidInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const COutInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CRedimInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CSelectCaseInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CSelectInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }
    IInstructionInterpreter& CreateInterpreter(const CSubCallInstruction& aInstruction) override
    {
        return Record(aInstruction);
    }

private:
    template <typename TInstruction> IInstructionInterpreter& Record(const TInstruction&)
    {
        mLast = typeid(TInstruction);
        return mInterpreter;
    }
};

class CInstructionTest : public ::testing::Test
{
protected:
    CExpressionPtr Value()
    {
        return std::make_shared<CExpression>(
            std::vector<CUnitPtr>{std::make_shared<CValueUnit>(CValue::Integer(1))}, EPrimitiveType::Integer);
    }

    template <typename TInstruction> void ExpectDispatch(const TInstruction& aInstruction)
    {
        CRecordingFactory factory;
        const IInstruction& instruction = aInstruction;
        EXPECT_EQ(&instruction.CreateInterpreter(factory), &factory.mInterpreter);
        EXPECT_EQ(factory.mLast, std::type_index(typeid(TInstruction))) << typeid(TInstruction).name();
    }
};

TEST_F(CInstructionTest, EachInstructionAsksForItsOwnInterpreter)
{
    const CExpressionPtr e = Value();
    const auto name = std::make_shared<CName>(CIdentifier("a"), false, 0);
    ExpectDispatch(CAssignmentInstruction(e, e, false));
    ExpectDispatch(CBLoadInstruction(e));
    ExpectDispatch(CBranchInstruction());
    ExpectDispatch(CDefSegInstruction(nullptr));
    ExpectDispatch(CExtensionCommandInstruction(EExtensionCommand::KeyStop, {}));
    ExpectDispatch(CFileCloseInstruction(e));
    ExpectDispatch(CFileGetInstruction(e, e));
    ExpectDispatch(CFileLineInputInstruction(e, e));
    ExpectDispatch(CFileOpenInstruction(e, EFileMode::Input, e));
    ExpectDispatch(CFilePutInstruction(e, e));
    ExpectDispatch(CFileSeekInstruction(e, e));
    ExpectDispatch(CForInitInstruction(0, e, e, e, nullptr));
    ExpectDispatch(CForInstruction(0));
    ExpectDispatch(CForNextInstruction(0, 1));
    ExpectDispatch(CGraphicsLineInstruction(e, e, e, e, e, ELineType::Box));
    ExpectDispatch(CGraphicsPutInstruction(e, e, e, EPutOperation::PSet));
    ExpectDispatch(CIfInstruction(e));
    ExpectDispatch(CLoopStartInstruction(false, nullptr, -1));
    ExpectDispatch(CMidInstruction(e, e, e));
    ExpectDispatch(COutInstruction(e, e));
    ExpectDispatch(CRedimInstruction(name, e));
    ExpectDispatch(CSelectCaseInstruction(0, {CSelectCase(e)}));
    ExpectDispatch(CSelectInstruction(0, e));
    ExpectDispatch(CSubCallInstruction(CIdentifier("Draw"), 0, {e}));
}

TEST_F(CInstructionTest, BranchTargetsAreSetOnceAndReadOnlyWhenSet)
{
    CIfInstruction condition(Value());
    EXPECT_THROW(condition.GetNextInstruction(), Util::CContractViolation);
    IBranchInstruction& branch = condition;
    branch.SetNextInstruction(4);
    EXPECT_EQ(condition.GetNextInstruction(), 4);
    EXPECT_THROW(condition.SetNextInstruction(5), Util::CContractViolation);

    CForInstruction loop(3);
    EXPECT_THROW(loop.SetNextInstruction(-1), Util::CContractViolation);
    loop.SetNextInstruction(0);
    EXPECT_EQ(loop.GetNextInstruction(), 0);

    // LOOP knows its DO at once; DO learns its exit when LOOP is reached.
    const CLoopStartInstruction loopEnd(true, nullptr, 0);
    EXPECT_EQ(loopEnd.GetNextInstruction(), 0);
    EXPECT_THROW(CLoopStartInstruction(false, nullptr, -2), Util::CContractViolation);
    EXPECT_THROW(CForNextInstruction(0, -1), Util::CContractViolation);
}

TEST_F(CInstructionTest, SourcePositionIsSetOnce)
{
    CBranchInstruction branch;
    EXPECT_EQ(branch.Line(), 0);
    branch.SetSourceInfo(12, 4);
    EXPECT_EQ(branch.Line(), 12);
    EXPECT_EQ(branch.Pos(), 4);
    EXPECT_THROW(branch.SetSourceInfo(0, 0), Util::CContractViolation);
    CBranchInstruction other;
    EXPECT_THROW(other.SetSourceInfo(-1, 0), Util::CContractViolation);
}

TEST_F(CInstructionTest, RequiredExpressionsMustBePresent)
{
    const CExpressionPtr e = Value();
    EXPECT_THROW(CAssignmentInstruction(nullptr, e, false), Util::CContractViolation);
    EXPECT_THROW(CAssignmentInstruction(e, nullptr, false), Util::CContractViolation);
    EXPECT_THROW(CForInitInstruction(0, e, e, nullptr, e), Util::CContractViolation);
    EXPECT_THROW(CSubCallInstruction(CIdentifier("s"), 0, {nullptr}), Util::CContractViolation);
    EXPECT_THROW(CSelectInstruction(-1, e), Util::CContractViolation);
    // The optional ones may be absent.
    EXPECT_EQ(CForInitInstruction(0, e, e, e, nullptr).GetStepExpression(), nullptr);
    EXPECT_EQ(CDefSegInstruction(nullptr).AddressExpression(), nullptr);
    EXPECT_EQ(CLoopStartInstruction(true, e, -1).GetExpression(), e.get());
}

TEST_F(CInstructionTest, SelectCaseItemsExposeOnlyTheirOwnParts)
{
    const CExpressionPtr low = Value();
    const CExpressionPtr high = Value();
    const CSelectCase normal(low);
    const CSelectCase range(low, high);
    const CSelectCase is(ECaseIsOperator::GreaterOrEqual, high);
    EXPECT_EQ(normal.GetType(), ECaseType::Normal);
    EXPECT_EQ(&range.GetEndExpression(), high.get());
    EXPECT_EQ(is.GetOperator(), ECaseIsOperator::GreaterOrEqual);
    EXPECT_EQ(&is.GetExpression(), high.get());
    EXPECT_THROW(normal.GetEndExpression(), Util::CContractViolation);
    EXPECT_THROW(range.GetOperator(), Util::CContractViolation);
    EXPECT_THROW(CSelectCase(low, nullptr), Util::CContractViolation);
}

} // namespace
