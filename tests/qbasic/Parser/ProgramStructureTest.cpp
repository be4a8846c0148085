/*
 * Parses small programs and inspects the resulting CProgram directly: variable slots, types and
 * initial dimensions, shared variables, procedures with their own tables and code, and the source
 * position each instruction records. Names are looked up in several spellings, showing that
 * lookups ignore case and that variables are also found without their type suffix.
 */
#include "ParseHelpers.h"

#include "qbasic/Program/Instructions/CSubCallInstruction.h"
#include "qbasic/Program/Instructions/IInstruction.h"

#include <gtest/gtest.h>

namespace QBasic::Parser::Testing
{
namespace
{

using Program::CIdentifier;
using Program::EPrimitiveType;
using Program::EType;

TEST(ProgramStructureTest, SourcesWithoutCodeGiveAnEmptyMainProcedure)
{
    // Comments, REM lines, blank lines and DIM alone produce no instruction.
    for (const char* source : {"", "' only a comment", "REM x\nDIM a, b(3)\n\n"})
    {
        const SParseResult result = ParseSource(source);
        ASSERT_TRUE(result.Program) << source;
        EXPECT_TRUE(result.Program->MainProcedure().Instructions().empty()) << source;
        EXPECT_TRUE(result.Program->Procedures().empty()) << source;
    }
}

TEST(ProgramStructureTest, DeclaresVariablesWithTheirTypesAndSizes)
{
    // DIM m(3, 4) is stored as {4, 5}, one more than each bound, and v(K) with K = 6 as {7};
    // a$(3), used without DIM, gets {10}.
    const SParseResult result =
        ParseSource("x = 5\na$(3) = \"hi\"\nDIM m(3, 4), n AS LONG\nCONST K = 2 * 3\nDIM v(K) AS STRING\n");
    ASSERT_TRUE(result.Program);
    const Program::CVariableTable& variables = result.Program->MainProcedure().Variables();
    const auto info = [&variables](const char* aName) -> const Program::CVariableInfo& {
        const std::int32_t slot = variables.Find(CIdentifier(aName));
        EXPECT_GE(slot, 0) << aName;
        return variables.Info(slot);
    };
    EXPECT_EQ(info("x").Type()->PrimitiveType(), EPrimitiveType::Integer);
    EXPECT_EQ(info("a$").InitialDimensions(), std::vector<std::int32_t>{10});
    EXPECT_EQ(info("a").Type()->SubType()->PrimitiveType(), EPrimitiveType::String);
    EXPECT_EQ(info("m").InitialDimensions(), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(info("N").Type()->Type(), EType::Primitive);
    EXPECT_EQ(info("v").InitialDimensions(), std::vector<std::int32_t>{7});
    // The table keeps the spelling the variable was first written with, suffix included.
    EXPECT_EQ(variables.Identifier(variables.Find(CIdentifier("A"))).Identifier(), "a$");
}

TEST(ProgramStructureTest, ProceduresKeepTheirOwnVariablesAndCode)
{
    const SParseResult result = ParseSource(R"(DECLARE SUB Show (n, s$)
DECLARE FUNCTION Total% ()
DIM SHARED score
Show 1, "a"
SUB Show (count, text$)
DIM SHARED lives
local = count
IF count THEN EXIT SUB
count = 1
END SUB
FUNCTION Total%
Total% = score + lives
END FUNCTION
)");
    ASSERT_TRUE(result.Program);
    const Program::CProgram& program = *result.Program;
    EXPECT_EQ(program.Procedures().size(), 2u);
    // Main has no variables of its own: score, from DIM SHARED here, and lives, from DIM SHARED
    // inside Show, both go to the shared table.
    EXPECT_EQ(program.MainProcedure().Variables().Size(), 0);
    EXPECT_EQ(program.SharedVariables().Size(), 2);
    EXPECT_GE(program.SharedVariables().Find(CIdentifier("LIVES")), 0);

    const Program::CProcedure* show = program.FindProcedure(CIdentifier("SHOW"));
    ASSERT_NE(show, nullptr);
    // Parameters take their names from the SUB line rather than from DECLARE, and fill the first
    // slots in order, ahead of local.
    EXPECT_EQ(show->ArgumentVariables(), (std::vector<CIdentifier>{CIdentifier("count"), CIdentifier("text$")}));
    EXPECT_EQ(show->Variables().Find(CIdentifier("count")), 0);
    EXPECT_EQ(show->Variables().Find(CIdentifier("text")), 1);
    EXPECT_EQ(show->Variables().Find(CIdentifier("local")), 2);
    // IF count THEN EXIT SUB becomes "If count->3" and "Branch->4". The If goes to 3 when its
    // condition fails, skipping the Branch, and EXIT SUB jumps to 4, one past the last
    // instruction.
    EXPECT_EQ(DescribeInstructions(show->Instructions()),
              (std::vector<std::string>{"Let local@ = count", "If count->3", "Branch->4", "Let count@ = 1%"}));

    const Program::CProcedure* total = program.FindProcedure(CIdentifier("total"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(program.Procedure(program.ProcedureIndex(CIdentifier("Total%"))), total);

    // A call site holds the index of the procedure it calls, which may have no body yet.
    const auto* call =
        dynamic_cast<const Program::CSubCallInstruction*>(program.MainProcedure().Instructions().at(0).get());
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(program.Procedure(call->ProcedureIndex()), show);
    EXPECT_EQ(total->Info()->ReturnType()->PrimitiveType(), EPrimitiveType::Integer);
    EXPECT_EQ(DescribeInstructions(total->Instructions()),
              std::vector<std::string>{"Let Total%@ = Add% score lives"});
}

TEST(ProgramStructureTest, InstructionsCarryTheirStatementsPosition)
{
    const SParseResult result = ParseSource("DIM a\n  FOR i = 1 TO 2: a = i: NEXT\n");
    ASSERT_TRUE(result.Program);
    std::vector<std::pair<std::int32_t, std::int32_t>> positions;
    for (const auto& instruction : result.Program->MainProcedure().Instructions())
    {
        positions.emplace_back(instruction->Line(), instruction->Pos());
    }
    EXPECT_EQ(positions, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}, {1, 2}, {1, 18}, {1, 25}}));
}

} // namespace
} // namespace QBasic::Parser::Testing
