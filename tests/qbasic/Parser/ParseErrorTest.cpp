/*
 * Feeds short sources through ParseSource and checks that each is rejected with the expected
 * EParseError and the 0-based line and column of the token the parser held when it stopped. Most
 * tests hand a table of SErrorCase to ExpectErrors. The by-reference test also checks sources that
 * must succeed, and the nesting test builds huge sources with Repeat. The last two tests look at
 * CSourceError, which ParseSource lets escape as an exception instead of recording it in the
 * result.
 */
#include "ParseHelpers.h"

#include "qbasic/Parser/CSourceError.h"

#include <gtest/gtest.h>

namespace QBasic::Parser::Testing
{
namespace
{

// One rejected source with the error, line and column expected for it; ExpectErrors compares all
// three.
struct SErrorCase
{
    const char* Source;
    EParseError Error;
    std::int32_t Line; // 0-based, of the token current when the error was found
    // 0-based column of that same token: in "x = 1 2" the stray 2 stands at 6.
    std::int32_t Pos;
};

constexpr const char* HeroType = "TYPE Hero\nhp AS INTEGER\nEND TYPE\n";

void ExpectErrors(const std::vector<SErrorCase>& aCases)
{
    for (const SErrorCase& testCase : aCases)
    {
        const SParseResult result = ParseSource(testCase.Source);
        // A fatal assertion returns from ExpectErrors, so a source that unexpectedly parses also
        // skips the rest of its table; every message names the source.
        ASSERT_FALSE(result.Program) << testCase.Source;
        // Compared through ParseErrorName, so a mismatch is reported by the errors' names.
        EXPECT_EQ(ParseErrorName(result.Error), ParseErrorName(testCase.Error)) << testCase.Source;
        EXPECT_EQ(result.Line, testCase.Line) << testCase.Source;
        EXPECT_EQ(result.Pos, testCase.Pos) << testCase.Source;
    }
}

TEST(ParseErrorTest, StatementsAndDeclarations)
{
    using enum EParseError;
    // Each column is that of the offending token: "WIDTH 80, 25" stops at the comma at 8, after
    // WIDTH's one accepted argument, and "x = 32768%" stops at 4, the literal that does not fit an
    // INTEGER.
    ExpectErrors({
        {"5 = x", ExpectedStatement, 0, 0},
        {"x = 1 2", ExpectedEndStatement, 0, 6},
        {"WIDTH 80, 25", ExpectedEndStatement, 0, 8},
        {"QB.KEYRATE 130, 250, 5", ExpectedEndStatement, 0, 19},
        {"DIM a$, b$, c$\nQB.MUSIC a$, b$, c$", ExpectedEndStatement, 1, 15},
        {"QB.SOUND 440", ExpectedSymbol, 0, 12},
        {"QB.PLAY 5", TypeMismatch, 0, 9},
        {"DECLARE FOO", ExpectedKeyword, 0, 8},
        {"EXIT WHILE", ExpectedKeyword, 0, 5},
        {"END WHILE", ExpectedKeyword, 0, 4},
        {"DIM p AS Nope", ExpectedType, 0, 9},
        {"DIM 5", ExpectedIdentifier, 0, 4},
        {"LINE (0, 0)-(1, 1), 2, bf", ExpectedIdentifier, 0, 23},
        {"LINE (0, 0), 2", ExpectedSymbol, 0, 11},
        {"DECLARE SUB Show", ExpectedSymbol, 0, 16},
        {"DECLARE SUB Two (a, b)\nTwo 1", ExpectedSymbol, 1, 5},
        {"PUT #1, 5, r", ExpectedSymbol, 0, 8},
        {"DIM a AS INTEGER\nDIM A AS LONG", DuplicateDefinition, 1, 4},
        {"DIM b%\nDIM b$", DuplicateDefinition, 1, 4},
        {"DECLARE SUB S (a, a)", DuplicateDefinition, 0, 18},
        {"DECLARE FUNCTION Total% ()\nTotal% = 1", DuplicateDefinition, 1, 0},
        {"CONST K = 1\nK = 2", DuplicateDefinition, 1, 0},
        {"DIM q.x\nTYPE T\nx AS INTEGER\nEND TYPE\nDIM q AS T", DuplicateDefinition, 4, 9},
        {"DECLARE SUB S ()\nSUB S\nEND SUB\nSUB S\nEND SUB", DuplicateDefinition, 3, 4},
        {"TYPE T\na.b AS INTEGER\nEND TYPE", IdentifierWithPeriod, 1, 0},
        {"TYPE T\nx AS INTEGER\nEND TYPE\nDIM p.q AS T", IdentifierWithPeriod, 3, 11},
        {"x = 32768%", InvalidNumber, 0, 4},
        {"x = 1: IF x THEN\nEND IF", NotFirstStatement, 0, 16},
        {"IF 1 THEN IF 2 THEN\nEND IF", NotFirstStatement, 0, 19},
        {"DIM k\nSELECT CASE k\nCASE IS k\nEND SELECT", ExpectedRelationalOperator, 2, 8},
        {"SUB Show\nEND SUB", UndeclaredProcedure, 0, 4},
        {"DECLARE FUNCTION Show ()\nSUB Show\nEND SUB", UndeclaredProcedure, 1, 4},
        {"DECLARE SUB S (a, b)\nSUB S (a)\nEND SUB", ArgumentsMismatch, 1, 9},
        {"DIM s$ AS STRING", InvalidDeclaration, 0, 7},
        {"TYPE T\nEND TYPE", InvalidDeclaration, 1, 4},
        {"DIM a(-1)", InvalidDeclaration, 0, 8},
        {"DECLARE SUB Show$ ()", InvalidSubName, 0, 12},
        {"x = 5\ny = x + z", UndeclaredVariable, 1, 8},
        {"DIM v(2)\nv = 1", UndeclaredVariable, 1, 0},
        {"a = 1\nx = a.b", UndeclaredVariable, 1, 4},
        {"REDIM nope(3)", UndeclaredVariable, 0, 6},
        {"n = 1\nDIM m(n)", ExpressionNotConstant, 1, 7},
        {"DIM n\nCONST K = n", ExpressionNotConstant, 1, 11},
        {"TYPE T\nx AS INTEGER\nEND TYPE\nDIM p AS T\np.y = 1", InvalidFieldName, 4, 0},
        {"END", Unsupported, 0, 0},
        {"OPEN \"f\" FOR OUTPUT AS #1", Unsupported, 0, 13},
        {"GET #1, 5, r", Unsupported, 0, 8},
        {"DIM a(1, 2, 3, 4, 5)", Unsupported, 0, 16},
        {"FOR s$ = 1 TO 2\nNEXT", ExpectedNumericVariable, 0, 4},
        {"CONST MAXHP% = 100000", TypeMismatch, 0, 21},
        {"DIM n%\nMID$(n%, 1) = \"x\"", TypeMismatch, 1, 5},
        {"DIM k$\nSELECT CASE k$\nCASE 1\nEND SELECT", TypeMismatch, 2, 6},
    });
}

TEST(ParseErrorTest, Expressions)
{
    using enum EParseError;
    // The column is where the parser gave up, which may be past the faulty part: "x = (1 + 2"
    // reports 10, one past the last character, where the closing parenthesis was due.
    ExpectErrors({
        {"DIM a\nx = a-1", ExpectedEndStatement, 1, 5},
        {"x = +5", InvalidExpression, 0, 4},
        {"x = (1 + 2", InvalidExpression, 0, 10},
        {"x = 1 +", InvalidExpression, 0, 7},
        {"x$ = CHR$()", InvalidExpression, 0, 10},
        {"DIM m(2, 2)\nx = m(1)", InvalidExpression, 1, 7},
        {"DIM m(2, 2)\nx = m(1, 2, 3)", InvalidExpression, 1, 10},
        {"x$ = MID$(\"abc\", 1)", InvalidExpression, 0, 18},
        {"x = \"a\" - 1 + 2", InvalidExpression, 0, 12},
        {"DECLARE SUB S ()\nx = S", InvalidExpression, 1, 4},
        {"DECLARE FUNCTION F (a())\nx = F", Unsupported, 1, 4},
        {"x = Hero", UndeclaredVariable, 0, 4},
        {"x$ = \"a\" + 1", TypeMismatch, 0, 12},
        {"DIM a$\nx = LEN(a$) + a$", TypeMismatch, 1, 16},
        {"x = \"a\" < \"b\"", TypeMismatch, 0, 13},
        {"x$ = CHR$(\"a\")", TypeMismatch, 0, 13},
        {"x = INT(\"a\")", TypeMismatch, 0, 11},
        {"IF \"a\" THEN x = 1", TypeMismatch, 0, 7},
        {"DO WHILE \"a\"\nLOOP", TypeMismatch, 0, 12},
        {"DIM v(2)\nx = v()", TypeMismatch, 1, 7},
        {"DIM v(2)\nx = v() + 1", TypeMismatch, 1, 8},
        {"DIM v(2)\nx = (v())", InvalidExpression, 1, 7},
        {"DECLARE SUB S (a())\nDIM v(2)\nS (v())", InvalidExpression, 2, 5},
    });
}

TEST(ParseErrorTest, Blocks)
{
    using enum EParseError;
    // Joined with each source below; the joined temporaries belong to the full expression of the
    // ExpectErrors call, so their c_str() pointers stay valid until it returns.
    const std::string hero = HeroType;
    // Ends and exits with no open block report at the keyword after END or EXIT, and lone LOOP,
    // NEXT, ELSE and CASE at column 0. A block left open is reported at the end of its last line,
    // as with "x = 1" at 5.
    ExpectErrors({
        {"LOOP", InvalidBlockEnd, 0, 0},
        {"NEXT", InvalidBlockEnd, 0, 0},
        {"ELSE", InvalidBlockEnd, 0, 0},
        {"ELSEIF 1 THEN", InvalidBlockEnd, 0, 0},
        {"END IF", InvalidBlockEnd, 0, 4},
        {"CASE 1", InvalidBlockEnd, 0, 0},
        {"DIM x\nDO WHILE x < 10\nLOOP UNTIL x", InvalidBlockEnd, 2, 5},
        {"DIM k\nSELECT CASE k\nCASE ELSE\nEND SELECT", InvalidBlockEnd, 2, 5},
        {"DIM k\nSELECT CASE k\nEND SELECT", InvalidBlockEnd, 2, 4},
        {"DIM k\nSELECT CASE k\nCASE 1\nCASE ELSE\nCASE 2\nEND SELECT", InvalidBlockEnd, 4, 0},
        {"FOR i = 1 TO 2\nDO\nNEXT", InvalidBlockEnd, 2, 0},
        {"IF 1 THEN x = 1: END IF", InvalidBlockEnd, 0, 21},
        {"IF 1 THEN DO", InvalidBlockEnd, 0, 12},
        // Blocks and procedures left open, and ends without their start.
        {"DIM x\nIF x THEN\nx = 1", InvalidBlockEnd, 2, 5},
        {"DECLARE SUB S ()\nSUB S\nDO\nEND SUB", InvalidBlockEnd, 3, 4},
        {"DECLARE SUB S ()\nSUB S\nx = 1", InvalidBlockEnd, 2, 5},
        {"DECLARE SUB S ()\nFOR i = 1 TO 2\nSUB S\nEND SUB", InvalidBlockEnd, 2, 0},
        {"END SUB", InvalidBlockEnd, 0, 4},
        {"DECLARE SUB S ()\nSUB S\nEND SUB\nEND FUNCTION", InvalidBlockEnd, 3, 4},
        {"EXIT DO", InvalidBlockExit, 0, 5},
        {"EXIT SUB", InvalidBlockExit, 0, 5},
        {"DECLARE SUB S ()\nSUB S\nEXIT FUNCTION\nEND SUB", InvalidBlockExit, 2, 5},
        // Whole records and arrays must come from variables of their shape.
        {(hero + "DECLARE SUB S (h AS Hero)\nS 5").c_str(), TypeMismatch, 4, 3},
        {(hero + "DIM p AS Hero\np = 1").c_str(), TypeMismatch, 4, 5},
        {"DECLARE SUB S (v())\nDIM w$(2)\nS w$()", TypeMismatch, 2, 6},
        {"DIM s(2)\nPUT (1, 2), s(0)", ExpectedKeyword, 1, 16},
    });
}

TEST(ParseErrorTest, VariablesByReferenceMatchTheParameterType)
{
    // Passed by reference, a variable becomes the parameter: its slot must have the
    // parameter's width. The error stands at the argument.
    using enum EParseError;
    const std::string record = "TYPE T\nn AS INTEGER\nEND TYPE\nDIM p AS T\n";
    // In "y = F&(x, x)" the first x matches the default-typed a, while the second x, at column 10,
    // meets the LONG parameter b&. In the nested call, v(1) at 14 is still passed bare to the
    // inner F&, even though that inner call is itself an argument expression.
    ExpectErrors({
        {"DECLARE SUB S (a AS LONG)\nx = 1\nS x", TypeMismatch, 2, 2},
        {"DECLARE SUB S (a)\nx& = 1\nS x&", TypeMismatch, 2, 2},
        {"DECLARE SUB S (a!)\nDIM v(3)\nS v(1)", TypeMismatch, 2, 2},
        {"DECLARE SUB S (a, b AS LONG)\nx = 1\nS 1, x", TypeMismatch, 2, 5},
        {(record + "DECLARE SUB S (a AS LONG)\nS p.n").c_str(), TypeMismatch, 5, 2},
        {"DECLARE FUNCTION F& (a, b&)\nx = 1\ny = F&(x, x)", TypeMismatch, 2, 10},
        {"DECLARE FUNCTION F& (a&)\nDIM v(3)\ny = F&(2 + F&(v(1)))", TypeMismatch, 2, 14},
    });
    // Anything else is a value, converted to the parameter's type.
    for (const char* source : {"DECLARE SUB S (a AS LONG)\nx = 1\nS x + 0", "DECLARE SUB S (a AS LONG)\nS 1",
                               "DECLARE FUNCTION F& (a&)\nx = 1\ny = F&(x * 2)",
                               "DECLARE FUNCTION F& (a&, b&)\nx = 1\ny = F&(x, 2)"})
    {
        // A source that fails to parse here is printed with the failure.
        EXPECT_TRUE(ParseSource(source).Program) << source;
    }
}

// Concatenates aCount copies of aText, giving an empty string for a count of 0, so sources far
// past the parser's limits need not be written out.
std::string Repeat(std::string_view aText, std::size_t aCount)
{
    std::string text;
    for (std::size_t i = 0; i < aCount; ++i)
    {
        text += aText;
    }
    return text;
}

TEST(ParseErrorTest, DeepExpressionsStopWhereTheNestingLimitIsPassed)
{
    // Far deeper than the limit, each kind of nesting stops at the first level past it
    // (the 257th) instead of exhausting the stack or the memory.
    using enum EParseError;
    // Deep sets the unary, NOT and parenthesis sources; the call source uses 50000 levels of "F("
    // instead.
    constexpr std::size_t Deep = 200000;
    const std::string calls = "DECLARE FUNCTION F (a)\nx = " + Repeat("F(", 50000) + "1" + Repeat(")", 50000);
    const std::string unary = "x = " + Repeat("-", Deep) + "1";
    const std::string nots = "x = " + Repeat("NOT ", Deep) + "1";
    const std::string groups = "x = " + Repeat("(", Deep) + "1" + Repeat(")", Deep);
    const std::string mixed = "x = " + Repeat("(-", Deep) + "1" + Repeat(")", Deep);
    // Each expected column is that of the 257th nesting token after "x = " (4 characters). That is
    // 4 + 256 for one-character tokens, 4 + 256 * 4 for "NOT ", and 4 + 256 * 2 + 1 for the
    // parenthesis of the 257th "F(". In mixed, "(" and "-" each count one level, so the 257th
    // level is the "(" at 260.
    ExpectErrors({
        {unary.c_str(), ExpressionTooDeep, 0, 4 + 256},
        {nots.c_str(), ExpressionTooDeep, 0, 4 + 256 * 4},
        {groups.c_str(), ExpressionTooDeep, 0, 4 + 256},
        {mixed.c_str(), ExpressionTooDeep, 0, 4 + 256},
        {calls.c_str(), ExpressionTooDeep, 1, 4 + 256 * 2 + 1},
    });
    // Exactly 256 parentheses still parse, so the limit itself is allowed.
    EXPECT_TRUE(ParseSource("x = " + Repeat("(", 256) + "1" + Repeat(")", 256)).Program);
}

TEST(ParseErrorTest, MalformedTextAndUnconvertibleLiteralsStopTheLoadWithTheirPosition)
{
    struct SCase
    {
        const char* Source;
        const char* Message;
    };
    // 32768 bytes in code page 437, one more than a string may hold; é is one byte there.
    const std::string longLiteral = "x = 1\nx$ = \"" + Repeat("a", 32768) + "\"";
    const std::string longConstant = "CONST BIG$ = \"" + Repeat("\xC3\xA9", 32768) + "\"";
    // In the sources starting with a byte-order mark, the mark takes no column, so a stray byte
    // right after it is char 0; text after REM is decoded too, so its bad byte is still reported,
    // at char 4.
    const SCase cases[] = {
        {longLiteral.c_str(), "Error on line 2, char 5: Out of string space."},
        {longConstant.c_str(), "Error on line 1, char 13: Out of string space."},
        {"y = 1\nx = &HZZ", "Error on line 2, char 4: Digit out of range"},
        {"x! = 1.5%", "Error on line 1, char 5: Invalid fixed-point number 1.5%"},
        {"x$ = \"\xE2\x82\xAC\"", "Error on line 1, char 5: Can't map unicode character to CP437"},
        {"\xEF\xBB\xBFx = 1\ny = \x80 + 1", "Error on line 2, char 4: Malformed UTF-8 text"},
        {"\xEF\xBB\xBF\x80", "Error on line 1, char 0: Malformed UTF-8 text"},
        {"\xEF\xBB\xBFREM a\nREM \xC3", "Error on line 2, char 4: Malformed UTF-8 text"},
    };
    for (const SCase& test : cases)
    {
        try
        {
            ParseSource(test.Source);
            // Reached only when nothing was thrown; an exception of another type leaves the loop
            // and fails the test through gtest.
            ADD_FAILURE() << test.Source;
        }
        catch (const CSourceError& error)
        {
            EXPECT_STREQ(error.what(), test.Message);
        }
    }
}

// The boundary case: 32767 repetitions are accepted, where the 32768 of longConstant are refused
// with Out of string space.
TEST(ParseErrorTest, AStringLiteralMayHoldAsManyBytesAsAnyString)
{
    EXPECT_TRUE(ParseSource("CONST BIG$ = \"" + Repeat("\xC3\xA9", 32767) + "\"").Program);
}

} // namespace
} // namespace QBasic::Parser::Testing
