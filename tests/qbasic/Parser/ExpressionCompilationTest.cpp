/*
 * Checks what the parser builds for a single assignment placed after a shared prelude of
 * declarations. Each case parses the prelude plus one statement and takes the main procedure's
 * last instruction as the assignment. It then compares a prefix-order description of the
 * assignment's expression units, and the expression's result type, with the expected ones. In that
 * description each operator comes first with its computed type sign, so precedence, constant
 * folding and argument passing all show in one string. A second test looks inside a function call
 * and an array element at the types given to their argument and subscript expressions.
 */
#include "ParseHelpers.h"

#include "qbasic/Program/Expressions/CFunctionUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "qbasic/Program/Instructions/CAssignmentInstruction.h"

#include <gtest/gtest.h>

namespace QBasic::Parser::Testing
{
namespace
{

using Program::EPrimitiveType;

// Declarations every expression below may use.
constexpr const char* Prelude = R"(DIM a, b, c, l AS LONG, r!, s$, t$
DIM m(3, 4)
TYPE Hero
hp AS INTEGER
nm AS STRING
END TYPE
DIM p AS Hero, party(5) AS Hero
DECLARE FUNCTION F% (x, y)
CONST LIMIT = 100
)";

struct SExpressionCase
{
    const char* Statement; // an assignment
    const char* Units;     // its value, described
    EPrimitiveType ResultType;
};

TEST(ExpressionCompilationTest, CompilesToPrefixUnits)
{
    const std::vector<SExpressionCase> cases = {
        // Precedence, associativity and unary operators.
        {"a = a + b * 2", "Add% a Multiply% b 2%", EPrimitiveType::Integer},
        {"a = a - b - c", "Subtract% Subtract% a b c", EPrimitiveType::Integer},
        {"a = a OR b AND c", "And% Or% a b c", EPrimitiveType::Integer},
        {"a = a ^ b ^ c", "Power% Power% a b c", EPrimitiveType::Integer},
        {"a = -a ^ 2", "Power% Negate% a 2%", EPrimitiveType::Integer},
        {"a = NOT a = b", "Equal% Not% a b", EPrimitiveType::Integer},
        {"a = a MOD 3 + 1", "Add% Modulo% a 3% 1%", EPrimitiveType::Integer},
        {"a = a \\ b * c", "IntegerDivide% a Multiply% b c", EPrimitiveType::Integer},
        {"a = a < b = c", "Equal% Less% a b c", EPrimitiveType::Integer},
        {"a = a * (b + c)", "Multiply% a Add% b c", EPrimitiveType::Integer},
        {"a = -a", "Negate% a", EPrimitiveType::Integer},
        // Operator types: the wider operand, SINGLE division, LONG integer division.
        {"a = l + 1", "Add& l 1%", EPrimitiveType::Integer},
        {"r! = a / b", "Divide! a b", EPrimitiveType::Single},
        {"l = l \\ a", "IntegerDivide& l a", EPrimitiveType::Long},
        {"s$ = s$ + t$ + \"!\"", "Concatenate$ Concatenate$ s$ t$ \"!\"", EPrimitiveType::String},
        // Constant folding, constants included; failing operations stay for the run time.
        {"a = 1 + 2 * 3", "7%", EPrimitiveType::Integer},
        {"a = (1 + 2) * 3", "9%", EPrimitiveType::Integer},
        {"a = - 5", "-5%", EPrimitiveType::Integer},
        {"a = LIMIT * 2", "200%", EPrimitiveType::Integer},
        {"a = \"x\" = \"x\"", "-1%", EPrimitiveType::Integer},
        // A + after a group adds or concatenates by the group's own type, not by its last operand's.
        {"a = (s$ = t$) + 1", "Add% Equal% s$ t$ 1%", EPrimitiveType::Integer},
        {"a = (a - (s$ <> \"x\")) + b", "Add% Subtract% a NotEqual% s$ \"x\" b", EPrimitiveType::Integer},
        {"s$ = (s$) + CHR$(a)", "Concatenate$ s$ CHR$(a)", EPrimitiveType::String},
        {"r! = 7 / 2", "3.5!", EPrimitiveType::Single},
        {"l = 100000 \\ 3", "33333&", EPrimitiveType::Long},
        {"a = &HFF AND 15", "15%", EPrimitiveType::Integer},
        {"a = 32767 + 1", "Add% 32767% 1%", EPrimitiveType::Integer},
        {"a = 2 ^ 3", "Power% 2% 3%", EPrimitiveType::Integer},
        {"a = 1 \\ 0", "IntegerDivide% 1% 0%", EPrimitiveType::Integer},
        {"r! = TIMER", "0!", EPrimitiveType::Single},
        // Functions, arrays and record fields.
        {"a = LEN(s$) + 1", "Add% LEN(s$) 1%", EPrimitiveType::Integer},
        {"s$ = MID$(s$, 2, a)", "MID$(s$, 2%, a)", EPrimitiveType::String},
        {"r! = RND", "RND()", EPrimitiveType::Single},
        {"a = m(1, b + 1)", "m(1%, Add% b 1%)", EPrimitiveType::Integer},
        {"a = p.hp", "p", EPrimitiveType::Integer},
        {"s$ = p.nm", "p+1", EPrimitiveType::String},
        {"s$ = party(3).nm + \"!\"", "Concatenate$ party(3%)+1 \"!\"", EPrimitiveType::String},
        // A FUNCTION takes its last argument by reference when it is a lone variable.
        {"a = F(a, b)", "F(a, b@)", EPrimitiveType::Integer},
        {"a = F(a + 0, b + 0)", "F(Add% a 0%, Add% b 0%)", EPrimitiveType::Integer},
        {"a = F(F(1, a), 2) + 1", "Add% F(F(1%, a@), 2%) 1%", EPrimitiveType::Integer},
    };
    // Each case reparses the whole prelude, so no case depends on another.
    for (const SExpressionCase& testCase : cases)
    {
        const SParseResult result = ParseSource(std::string(Prelude) + testCase.Statement + "\n");
        // ASSERT ends the whole test at the first statement that fails to parse, reporting the
        // parser's error and its position; the cases after it are not checked.
        ASSERT_TRUE(result.Program) << testCase.Statement << ": " << ParseErrorName(result.Error) << " at "
                                    << result.Line << ":" << result.Pos;
        // A dynamic_cast to a reference throws if the last instruction is not an assignment, and
        // gtest reports the exception as a failure.
        const auto& assignment =
            dynamic_cast<const Program::CAssignmentInstruction&>(*result.Program->MainProcedure().Instructions().back());
        EXPECT_EQ(DescribeExpression(assignment.Expression()), testCase.Units) << testCase.Statement;
        EXPECT_EQ(assignment.Expression().ResultType(), testCase.ResultType) << testCase.Statement;
    }
}

TEST(ExpressionCompilationTest, SubExpressionsCarryTheirDeclaredTypes)
{
    // Indexes the two statements as instructions 0 and 1, so the test relies on the prelude adding
    // no main-procedure instruction of its own.
    const SParseResult result = ParseSource(std::string(Prelude) + "s$ = MID$(s$, r!, 1)\na = m(r!, 0)\n");
    ASSERT_TRUE(result.Program);
    const auto& instructions = result.Program->MainProcedure().Instructions();
    const auto& mid = dynamic_cast<const Program::CAssignmentInstruction&>(*instructions[0]);
    // front() is the outermost unit, because prefix order puts it first; here that unit is the
    // MID$ call itself.
    const auto& arguments = mid.Expression().Units().front()->AsFunction().Arguments();
    EXPECT_EQ(arguments[0]->ResultType(), EPrimitiveType::String);
    // A position is read whole as a LONG.
    EXPECT_EQ(arguments[1]->ResultType(), EPrimitiveType::Long);
    const auto& element = dynamic_cast<const Program::CAssignmentInstruction&>(*instructions[1]);
    // Both subscripts, the SINGLE r! and the constant 0, are expected as INTEGER, whereas MID$'s
    // position above is LONG.
    for (const auto& subscript : element.Expression().Units().front()->AsVariable().Subscripts())
    {
        EXPECT_EQ(subscript->ResultType(), EPrimitiveType::Integer);
    }
}

} // namespace
} // namespace QBasic::Parser::Testing
