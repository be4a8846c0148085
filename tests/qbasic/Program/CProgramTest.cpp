/*
 * Tests the program model. A program holds one main procedure plus named procedures, found by
 * lookup that folds case and drops the suffix. Procedures are numbered in declaration order, and
 * their shape is checked on construction. DeclareProcedure reserves an index before the body
 * exists. AddProcedure fills that index, or appends a new one for a name never declared. Adding
 * the main procedure or the same name twice throws. The shared variable table is held by pointer,
 * so entries added later stay visible. Each test gets a fresh CProgram from the fixture.
 */
#include "qbasic/Program/CProgram.h"
#include "qbasic/Program/Instructions/CBranchInstruction.h"

#include <gtest/gtest.h>

namespace
{

using namespace QBasic::Program;

class CProgramTest : public ::testing::Test
{
protected:
    // A scalar variable description: a primitive type with no dimensions.
    CVariableInfoPtr Scalar(EPrimitiveType aType)
    {
        return std::make_shared<CVariableInfo>(CType::Primitive(aType), std::vector<std::int32_t>{});
    }
    // An Integer-returning procedure signature with the given arguments.
    CProcedureInfoPtr Function(std::vector<CArgument> aArguments)
    {
        return std::make_shared<CProcedureInfo>(CType::Primitive(EPrimitiveType::Integer), std::move(aArguments));
    }

    CProgram mProgram;
};

TEST_F(CProgramTest, HoldsTheMainProcedureAndFindsProceduresIgnoringCaseAndSuffix)
{
    // Reading the main procedure before one is added throws.
    EXPECT_THROW(mProgram.MainProcedure(), Util::CContractViolation);
    auto branch = std::make_shared<CBranchInstruction>();
    branch->SetNextInstruction(1);
    // A nullopt name with null info is the main procedure; 7 is the stack size read back below.
    mProgram.AddProcedure(std::nullopt, nullptr, CVariableTable(), {}, {branch}, 7);
    EXPECT_EQ(mProgram.MainProcedure().StackSize(), 7);
    EXPECT_EQ(mProgram.MainProcedure().Instructions().size(), 1u);
    EXPECT_FALSE(mProgram.MainProcedure().Name().has_value());
    // The main procedure is not listed among Procedures().
    EXPECT_TRUE(mProgram.Procedures().empty());

    CVariableTable locals;
    locals.Add(CIdentifier("n%"), Scalar(EPrimitiveType::Integer));
    locals.Add(CIdentifier("t%"), Scalar(EPrimitiveType::Integer));
    // The parameter n% is local slot 0, matching the one-element parameter list, while t% follows
    // in slot 1.
    mProgram.AddProcedure(CIdentifier("Fib%"),
                          Function({CArgument(CIdentifier("n%"), CType::Primitive(EPrimitiveType::Integer))}),
                          std::move(locals), {CIdentifier("n%")}, {}, 0);

    // "FIB" finds "Fib%" by folded name; the stored identifier keeps its original text.
    const CProcedure* fib = mProgram.FindProcedure(CIdentifier("FIB"));
    ASSERT_NE(fib, nullptr);
    EXPECT_EQ(fib->Name()->Identifier(), "Fib%");
    EXPECT_NE(fib->Info()->ReturnType(), nullptr);
    // "T" finds t% in slot 1 of the procedure's own variable table.
    EXPECT_EQ(fib->Variables().Find(CIdentifier("T")), 1);
    EXPECT_EQ(mProgram.Procedures().size(), 1u);
    EXPECT_EQ(mProgram.FindProcedure(CIdentifier("Other")), nullptr);
}

TEST_F(CProgramTest, NumbersProceduresInDeclarationOrder)
{
    // Later gets index 0 and Draw index 1; redeclaring Draw in another case throws.
    EXPECT_EQ(mProgram.DeclareProcedure(CIdentifier("Later")), 0);
    EXPECT_EQ(mProgram.DeclareProcedure(CIdentifier("Draw")), 1);
    EXPECT_THROW(mProgram.DeclareProcedure(CIdentifier("DRAW")), Util::CContractViolation);
    EXPECT_EQ(mProgram.ProcedureIndex(CIdentifier("draw")), 1);
    EXPECT_EQ(mProgram.ProcedureIndex(CIdentifier("Other")), -1);
    // A declared procedure has its index before its body is added.
    EXPECT_EQ(mProgram.Procedure(1), nullptr);

    // Draw fills its reserved index 1, and the undeclared Fresh is appended as index 2, so the
    // count becomes 3.
    mProgram.AddProcedure(CIdentifier("Draw"), std::make_shared<CProcedureInfo>(std::vector<CArgument>{}),
                          CVariableTable(), {}, {}, 0);
    // A body added without a declaration is numbered then.
    mProgram.AddProcedure(CIdentifier("Fresh"), std::make_shared<CProcedureInfo>(std::vector<CArgument>{}),
                          CVariableTable(), {}, {}, 0);
    EXPECT_EQ(mProgram.ProcedureCount(), 3);
    EXPECT_EQ(mProgram.Procedure(1), mProgram.FindProcedure(CIdentifier("Draw")));
    EXPECT_EQ(mProgram.Procedure(2), mProgram.FindProcedure(CIdentifier("Fresh")));
    // Later was only declared and never given a body, so its entry reads null.
    EXPECT_EQ(mProgram.Procedure(0), nullptr);
    // Index 3 is one past the count of 3.
    EXPECT_THROW(mProgram.Procedure(3), Util::CContractViolation);
}

TEST_F(CProgramTest, AddingTwiceIsADefect)
{
    // The main procedure can be added only once.
    mProgram.AddProcedure(std::nullopt, nullptr, CVariableTable(), {}, {}, 0);
    EXPECT_THROW(mProgram.AddProcedure(std::nullopt, nullptr, CVariableTable(), {}, {}, 0),
                 Util::CContractViolation);
    mProgram.AddProcedure(CIdentifier("Draw"), std::make_shared<CProcedureInfo>(std::vector<CArgument>{}),
                          CVariableTable(), {}, {}, 0);
    // A second body for Draw throws, even when the name differs in case.
    EXPECT_THROW(mProgram.AddProcedure(CIdentifier("DRAW"),
                                       std::make_shared<CProcedureInfo>(std::vector<CArgument>{}), CVariableTable(),
                                       {}, {}, 0),
                 Util::CContractViolation);
}

TEST_F(CProgramTest, ProcedureShapeIsChecked)
{
    const CProcedureInfoPtr sub = std::make_shared<CProcedureInfo>(std::vector<CArgument>{});
    // A named procedure needs its signature, the main one has none.
    EXPECT_THROW(CProcedure(CIdentifier("s"), nullptr, CVariableTable(), {}, {}, 0), Util::CContractViolation);
    // The main procedure must not have a signature.
    EXPECT_THROW(CProcedure(std::nullopt, sub, CVariableTable(), {}, {}, 0), Util::CContractViolation);
    // Null instructions and a negative stack size are rejected.
    EXPECT_THROW(CProcedure(std::nullopt, nullptr, CVariableTable(), {}, {nullptr}, 0), Util::CContractViolation);
    EXPECT_THROW(CProcedure(std::nullopt, nullptr, CVariableTable(), {}, {}, -1), Util::CContractViolation);

    // Parameter i must be variable slot i, so binding arguments is by position.
    const auto info = Function({CArgument(CIdentifier("a"), CType::Primitive(EPrimitiveType::Integer))});
    CVariableTable shuffled;
    shuffled.Add(CIdentifier("local"), Scalar(EPrimitiveType::Integer));
    shuffled.Add(CIdentifier("a"), Scalar(EPrimitiveType::Integer));
    // Here a sits in slot 1, behind local, so the procedure is rejected.
    EXPECT_THROW(CProcedure(CIdentifier("f"), info, std::move(shuffled), {CIdentifier("a")}, {}, 0),
                 Util::CContractViolation);
    // The signature has one argument, so an empty table with an empty parameter list is rejected.
    EXPECT_THROW(CProcedure(CIdentifier("f"), info, CVariableTable(), {}, {}, 0), Util::CContractViolation);
}

TEST_F(CProgramTest, SharedVariablesKeepGrowingInTheHandedOverTable)
{
    // Before a table is handed over, SharedVariables reads as an empty table.
    EXPECT_EQ(mProgram.SharedVariables().Size(), 0);
    const auto shared = std::make_shared<CVariableTable>();
    mProgram.SetSharedVariables(shared);
    // The entry added after handing the table over is found through the program, so the program
    // reads the handed-over table itself.
    shared->Add(CIdentifier("gScore"), Scalar(EPrimitiveType::Long));
    EXPECT_EQ(mProgram.SharedVariables().Find(CIdentifier("GSCORE&")), 0);
    // A null shared table throws.
    EXPECT_THROW(mProgram.SetSharedVariables(nullptr), Util::CContractViolation);
}

} // namespace
