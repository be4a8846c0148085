// What source compiles to: each case's statements and the operations the machine runs for
// them, the fused ones included, as the code listing shows them.
#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/Machine/CCodeListing.h"
#include "qbasic/Interpreter/Machine/CCompiler.h"
#include "qbasic/Parser/CParser.h"
#include "util/CMemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QBasic::Interpreter::Machine
{
namespace
{

using Lines = std::vector<std::string>;

// Every case declares these (x! and y! are SINGLE, the others as declared); its statements
// follow, then the procedures.
constexpr const char* Declarations = "DECLARE FUNCTION F& (n AS INTEGER)\n"
                                     "DECLARE FUNCTION Tx$ ()\n"
                                     "DECLARE SUB Bump (p AS INTEGER, q AS LONG, arr())\n"
                                     "DIM SHARED g AS INTEGER, gs AS STRING, ga(5) AS INTEGER\n"
                                     "DIM a AS INTEGER, b AS INTEGER, l AS LONG, m AS LONG, x!, y!\n"
                                     "DIM s AS STRING, u AS STRING, v(5) AS INTEGER\n";

// These bodies are appended after each case's statements, so every case's program holds them and a
// case can compile one of them by name. F& recurses and leaves early through EXIT FUNCTION. Bump
// changes its by-reference parameters and copies one element of its array parameter to another.
constexpr const char* Procedures = "FUNCTION F& (n AS INTEGER)\n"
                                   "IF n < 2 THEN F& = n: EXIT FUNCTION\n"
                                   "F& = F&(n - 1) + F&(n - 2)\n"
                                   "END FUNCTION\n"
                                   "FUNCTION Tx$ ()\n"
                                   "Tx$ = \"t\"\n"
                                   "END FUNCTION\n"
                                   "SUB Bump (p AS INTEGER, q AS LONG, arr())\n"
                                   "p = p + 1: q = q - 1&: arr(p) = arr(p + 1)\n"
                                   "END SUB\n";

// One expectation: a snippet of statements, which procedure to compile from the resulting program,
// and the listing text expected for it, one string per operation.
struct SCodeCase
{
    // Printed after a failed comparison, to tell which case of a table went wrong.
    const char* mName;
    // Placed between the declarations and the procedures. It is empty when the case checks a
    // procedure, and it may hold several lines joined by "\n", as the IF cases do.
    const char* mStatements;
    // An operation's position in the vector is its offset, so a "to=N" target names the N-th
    // entry. A target equal to the vector's size points at the closing operation that is left out,
    // as "IF a = 3 THEN a = 1" does with to=3.
    Lines mOperations; // of the main code, or of mProcedure; its closing End or Return left out
    // Looked up by its name as written in Procedures, suffix included (e.g. "F&"). Left at
    // nullptr, the main code is compiled instead.
    const char* mProcedure = nullptr;
};

// Parses the whole program, compiles the one procedure the case asks for, and renders every
// operation but the last through the code listing, giving the text ExpectCode compares.
Lines Compiled(const SCodeCase& aCase)
{
    // The "\n" ends the statement line so that the first FUNCTION line starts on its own line.
    // With empty statements it only leaves a blank line in the main code.
    const std::string source = std::string(Declarations) + aCase.mStatements + "\n" + Procedures;
    Util::CMemoryStream stream(source);
    const CCP437Encoder encoder;
    Parser::CParser parser(stream, encoder);
    parser.Parse();
    // A parse failure comes back as a one-line listing holding the parser's message. The
    // comparison then fails showing that message and the case name, and nothing below runs on a
    // program that did not parse.
    if (!parser.Success())
    {
        return {"does not parse: " + parser.DescribeError()};
    }
    const Program::CProgram& program = *parser.GetProgram();
    // FindProcedure's result is dereferenced unchecked, so mProcedure must name one of the
    // procedures in Procedures.
    const Program::CProcedure& procedure =
        aCase.mProcedure == nullptr ? program.MainProcedure()
                                    : *program.FindProcedure(Program::CIdentifier(aCase.mProcedure));
    // Compile takes the whole program alongside the one procedure. The listing is given the
    // program too, and its text names variables, arrays and procedures (variable=a, procedure=F&)
    // as the expectations spell them.
    const CCompiledProcedure code = CCompiler::Compile(program, procedure);
    const CCodeListing listing(program, code);
    Lines operations;
    // Stops one short of CodeSize(), leaving out the final operation, which mOperations notes is
    // the closing End or Return. A code of size 0 or 1 gives an empty list. Each offset is listed
    // on its own, so vector index and offset agree.
    for (std::int32_t offset = 0; offset + 1 < code.CodeSize(); ++offset)
    {
        operations.push_back(listing.Operation(offset));
    }
    return operations;
}

// EXPECT_EQ rather than ASSERT_EQ keeps going after a mismatch, so one run reports every failing
// case of the table.
void ExpectCode(const std::vector<SCodeCase>& aCases)
{
    for (const SCodeCase& testCase : aCases)
    {
        // Comparing whole vectors makes gtest print both listings in full on a mismatch, with the
        // case name appended.
        EXPECT_EQ(Compiled(testCase), testCase.mOperations) << testCase.mName;
    }
}

// Load and store operations: the names tell a local from a shared (DIM SHARED) variable, a numeric
// variable (Number suffix) from a string one, and an element from a whole variable. Operands are
// pushed right to left. In "v(a) = v(b)" the store's subscript a goes first, then b and the load
// of v(b), whose value StoreLocalElement writes to v(a). Inside Bump, "q = q - 1&" becomes
// ParameterPlusLong with plus=-1. Elements of the array parameter use LoadVariable and
// StoreVariable rather than the element forms.
TEST(CompiledCodeTest, Variables)
{
    // In the F& case, JumpUnlessParameterConstant skips to offset 5 when n < 2 is false. The IF
    // body converts INTEGER n to the LONG result, stores it and returns for EXIT FUNCTION. F&(n -
    // 2) is called before F&(n - 1) because the right operand of + is pushed first.
    ExpectCode({
        {"numbers, local and shared",
         "a = b: g = a: a = g",
         {"LoadLocalNumber variable=b leaf=0", "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=a leaf=0", "StoreSharedNumber variable=g leaf=0",
          "LoadSharedNumber variable=g leaf=0", "StoreLocalNumber variable=a leaf=0"}},
        {"strings, local and shared",
         "s = u: gs = s: s = gs",
         {"LoadLocal variable=u leaf=0", "StoreLocal variable=s leaf=0", "LoadLocal variable=s leaf=0",
          "StoreShared variable=gs leaf=0", "LoadShared variable=gs leaf=0", "StoreLocal variable=s leaf=0"}},
        {"array elements, local and shared",
         "v(a) = v(b): ga(1) = ga(2)",
         {"LoadLocalNumber variable=a leaf=0", "LoadLocalNumber variable=b leaf=0",
          "LoadLocalElement array=v leaf=0 subscripts=1", "StoreLocalElement array=v leaf=0 subscripts=1",
          "PushConstant constant=1(%)", "PushConstant constant=2(%)",
          "LoadSharedElement array=ga leaf=0 subscripts=1",
          "StoreSharedElement array=ga leaf=0 subscripts=1"}},
        {"a FUNCTION's argument by reference",
         "l = F&(a)",
         {"LoadReference variable=a subscripts=0", "CallFunction procedure=F& arguments=1",
          "StoreLocalNumber variable=l leaf=0"}},
        {"a SUB's arguments: references and a whole array",
         "Bump a, l, v()",
         {"LoadReference variable=a subscripts=0", "LoadReference variable=l subscripts=0",
          "LoadArray variable=v subscripts=0", "CallSub procedure=Bump arguments=3"}},
        {"parameters, and an array parameter's elements",
         "",
         {"ParameterPlusInteger parameter=p plus=1", "StoreParameter parameter=p leaf=0",
          "ParameterPlusLong parameter=q plus=-1", "StoreParameter parameter=q leaf=0",
          "LoadParameter parameter=p leaf=0", "ParameterPlusInteger parameter=p plus=1",
          "LoadVariable variable=arr subscripts=1", "StoreVariable variable=arr subscripts=1"},
         "Bump"},
        {"a FUNCTION's result and the test that ends its recursion",
         "",
         {"JumpUnlessParameterConstant parameter=n compare=< number=2 to=5",
          "LoadParameter parameter=n leaf=0", "IntegerToLong to=LONG depth=0", "StoreResultNumber", "Return",
          "ParameterPlusInteger parameter=n plus=-2", "CallFunction procedure=F& arguments=1",
          "ParameterPlusInteger parameter=n plus=-1", "CallFunction procedure=F& arguments=1", "AddLong",
          "StoreResultNumber"},
         "F&"},
        {"a string FUNCTION's result", "", {"PushConstant constant=\"t\"", "StoreResult"}, "Tx$"},
    });
}

// Fused operations, where one operation stands for several. They cover an assignment of a sum or
// difference of two locals (AddLocals…), a local plus a constant that is stored (StepLocal…) or
// only pushed (LocalPlus…), a constant right operand (…Constant), a string appended to the
// variable it is stored in, and a comparison that decides a jump. Subtracting a constant shows as
// a negative plus, e.g. "l - 5&" as plus=-5.
TEST(CompiledCodeTest, Fusions)
{
    // Where fusion does not happen: in "l = m - 3" the INTEGER 3 must first be widened by
    // IntegerToLong depth=1 (one below the top, since m was pushed after it), so it stays a
    // PushConstant. In "s = s + u + \"!\"" the left operand of the outer + is s + u, not s, so
    // there is no append. In "DO WHILE a < 10" the test jumps to 3, one past the Jump back to 0,
    // and "a = a + 1" steps a in place.
    ExpectCode({
        {"locals added and subtracted",
         "a = b + a: a = b - a: l = m + l: l = m - l",
         {"AddLocalsInteger target=a left=b right=a", "SubtractLocalsInteger target=a left=b right=a",
          "AddLocalsLong target=l left=m right=l", "SubtractLocalsLong target=l left=m right=l"}},
        {"a local stepped by a constant",
         "a = b + 1: l = m + 1&",
         {"StepLocalInteger target=a local=b plus=1", "StepLocalLong target=l local=m plus=1"}},
        {"a local plus a constant, pushed",
         "a = v(b + 1): m = l - 5& + m",
         {"LocalPlusInteger local=b plus=1", "LoadLocalElement array=v leaf=0 subscripts=1",
          "StoreLocalNumber variable=a leaf=0", "LoadLocalNumber variable=m leaf=0",
          "LocalPlusLong local=l plus=-5", "AddLong", "StoreLocalNumber variable=m leaf=0"}},
        {"a constant right operand moves into the operation",
         "a = b * a + 1: a = a * b - 1: l = l * m + 70000: l = l * m - 70000",
         {"LoadLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "MultiplyInteger",
          "AddIntegerConstant number=1",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "MultiplyInteger",
          "SubtractIntegerConstant number=1",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=m leaf=0",
          "LoadLocalNumber variable=l leaf=0",
          "MultiplyLong",
          "AddLongConstant number=70000",
          "StoreLocalNumber variable=l leaf=0",
          "LoadLocalNumber variable=m leaf=0",
          "LoadLocalNumber variable=l leaf=0",
          "MultiplyLong",
          "SubtractLongConstant number=70000",
          "StoreLocalNumber variable=l leaf=0"}},
        {"a constant converted first stays an operand",
         "l = m - 3",
         {"PushConstant constant=3(%)", "LoadLocalNumber variable=m leaf=0", "IntegerToLong to=LONG depth=1",
          "SubtractLong", "StoreLocalNumber variable=l leaf=0"}},
        {"a string appended to itself",
         "s = s + u",
         {"LoadLocal variable=u leaf=0", "AppendLocal variable=s leaf=0"}},
        {"no append unless the variable is the left operand",
         "s = u + s: s = s + u + \"!\"",
         {"LoadLocal variable=s leaf=0", "LoadLocal variable=u leaf=0", "Concatenate",
          "StoreLocal variable=s leaf=0", "PushConstant constant=\"!\"", "LoadLocal variable=u leaf=0",
          "LoadLocal variable=s leaf=0", "Concatenate", "Concatenate", "StoreLocal variable=s leaf=0"}},
        {"a comparison with a constant",
         "a = a < 3: a = l = 70000",
         {"LoadLocalNumber variable=a leaf=0", "CompareConstant compare=< number=3",
          "StoreLocalNumber variable=a leaf=0", "LoadLocalNumber variable=l leaf=0",
          "CompareConstant compare== number=70000", "StoreLocalNumber variable=a leaf=0"}},
        {"a comparison that decides a jump",
         "IF a < b THEN a = 1",
         {"LoadLocalNumber variable=b leaf=0", "LoadLocalNumber variable=a leaf=0", "JumpUnlessLess to=5",
          "PushConstant constant=1(%)", "StoreLocalNumber variable=a leaf=0"}},
        {"each other comparison of two numbers that decides a jump",
         "IF a = b THEN b = 1\nIF a <> b THEN b = 1\nIF a <= b THEN b = 1\nIF a > b THEN b = 1\nIF a >= b "
         "THEN b = 1",
         {"LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "JumpUnlessEqual to=5",
          "PushConstant constant=1(%)",
          "StoreLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "JumpUnlessNotEqual to=10",
          "PushConstant constant=1(%)",
          "StoreLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "JumpUnlessLessOrEqual to=15",
          "PushConstant constant=1(%)",
          "StoreLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "JumpUnlessGreater to=20",
          "PushConstant constant=1(%)",
          "StoreLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "JumpUnlessGreaterOrEqual to=25",
          "PushConstant constant=1(%)",
          "StoreLocalNumber variable=b leaf=0"}},
        {"a local against a constant decides a jump",
         "IF a = 3 THEN a = 1",
         {"JumpUnlessLocalConstant local=a compare== number=3 to=3", "PushConstant constant=1(%)",
          "StoreLocalNumber variable=a leaf=0"}},
        {"a value against a constant decides a jump",
         "IF a * b >= 3 THEN a = 1",
         {"LoadLocalNumber variable=b leaf=0", "LoadLocalNumber variable=a leaf=0", "MultiplyInteger",
          "JumpUnlessConstant compare=>= number=3 to=6", "PushConstant constant=1(%)",
          "StoreLocalNumber variable=a leaf=0"}},
        {"a loop's test and step",
         "DO WHILE a < 10: a = a + 1: LOOP",
         {"JumpUnlessLocalConstant local=a compare=< number=10 to=3",
          "StepLocalInteger target=a local=a plus=1", "Jump to=0"}},
    });
}

// Each operation is typed by its operands. Conversions are named source-to-target, with the target
// in to= and depth counting down from the top of the stack. In "x = l / a", a is pushed and then
// l, so LongToSingle depth=0 converts l and IntegerToSingle depth=1 converts a beneath it. In "a =
// (a + b) - 32768" the constant is past the INTEGER range, so the sum is widened to LONG,
// subtracted there, and narrowed back with LongToInteger for the store.
TEST(CompiledCodeTest, TypedOperations)
{
    // "a AND b OR NOT a XOR b" pushes b, then NOT a, then a AND b. Or joins the last two, and Xor
    // combines that result with the first b, giving ((a AND b) OR NOT a) XOR b. The exponent and
    // the unary minus on LEN go to the generic operations. MID$ and CHR$ get their numeric
    // arguments widened to LONG before Mid and Chr, while LTRIM$ goes through Builtin.
    ExpectCode({
        {"conversions between numbers",
         "x = 1.5: a = x: l = x: a = l: x = a + l",
         {"PushConstant constant=1.5(!)", "StoreLocalNumber variable=x! leaf=0",
          "LoadLocalNumber variable=x! leaf=0", "SingleToInteger to=INTEGER depth=0",
          "StoreLocalNumber variable=a leaf=0", "LoadLocalNumber variable=x! leaf=0",
          "SingleToLong to=LONG depth=0", "StoreLocalNumber variable=l leaf=0",
          "LoadLocalNumber variable=l leaf=0", "LongToInteger to=INTEGER depth=0",
          "StoreLocalNumber variable=a leaf=0", "LoadLocalNumber variable=l leaf=0",
          "LoadLocalNumber variable=a leaf=0", "IntegerToLong to=LONG depth=0", "AddLong",
          "LongToSingle to=SINGLE depth=0", "StoreLocalNumber variable=x! leaf=0"}},
        {"INTEGER arithmetic widened to LONG on the way",
         "l = a * 2: a = (a + b) - 32768",
         {"PushConstant constant=2(%)", "LoadLocalNumber variable=a leaf=0", "MultiplyInteger",
          "IntegerToLong to=LONG depth=0", "StoreLocalNumber variable=l leaf=0",
          "LoadLocalNumber variable=b leaf=0", "LoadLocalNumber variable=a leaf=0", "AddInteger",
          "IntegerToLong to=LONG depth=0", "SubtractLongConstant number=32768",
          "LongToInteger to=INTEGER depth=0", "StoreLocalNumber variable=a leaf=0"}},
        {"INTEGER subtraction",
         "a = a - v(1)",
         {"PushConstant constant=1(%)", "LoadLocalElement array=v leaf=0 subscripts=1",
          "LoadLocalNumber variable=a leaf=0", "SubtractInteger", "StoreLocalNumber variable=a leaf=0"}},
        {"SINGLE arithmetic",
         "x = l / a: x = y * x - y / x + 1",
         {"LoadLocalNumber variable=a leaf=0", "LoadLocalNumber variable=l leaf=0",
          "LongToSingle to=SINGLE depth=0", "IntegerToSingle to=SINGLE depth=1", "DivideSingle",
          "StoreLocalNumber variable=x! leaf=0", "PushConstant constant=1(%)",
          "LoadLocalNumber variable=x! leaf=0", "LoadLocalNumber variable=y! leaf=0", "DivideSingle",
          "LoadLocalNumber variable=x! leaf=0", "LoadLocalNumber variable=y! leaf=0", "MultiplySingle",
          "SubtractSingle", "IntegerToSingle to=SINGLE depth=1", "AddSingle",
          "StoreLocalNumber variable=x! leaf=0"}},
        {"integer division, MOD and the bitwise operators",
         "a = a \\ b MOD 3: l = l \\ m MOD l: a = a AND b OR NOT a XOR b",
         {"PushConstant constant=3(%)",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "IntegerDivideInteger",
          "ModuloInteger",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=l leaf=0",
          "LoadLocalNumber variable=m leaf=0",
          "LoadLocalNumber variable=l leaf=0",
          "IntegerDivideLong",
          "ModuloLong",
          "StoreLocalNumber variable=l leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "NotIntegral",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "And",
          "Or",
          "Xor",
          "StoreLocalNumber variable=a leaf=0"}},
        {"negation of each kind",
         "l = -l: a = -a: x = -x",
         {"LoadLocalNumber variable=l leaf=0", "NegateLong", "StoreLocalNumber variable=l leaf=0",
          "LoadLocalNumber variable=a leaf=0", "NegateInteger", "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=x! leaf=0", "NegateSingle", "StoreLocalNumber variable=x! leaf=0"}},
        {"INTEGER comparisons",
         "a = a < b: a = a <= b: a = a > b: a = a >= b: a = a = b: a = a <> b",
         {"LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "LessNumber",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "LessOrEqualNumber",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "GreaterNumber",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "GreaterOrEqualNumber",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "EqualNumber",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=b leaf=0",
          "LoadLocalNumber variable=a leaf=0",
          "NotEqualNumber",
          "StoreLocalNumber variable=a leaf=0"}},
        {"SINGLE comparisons",
         "a = x < y: a = x <= y: a = x > y: a = x >= y: a = x = y: a = x <> y",
         {"LoadLocalNumber variable=y! leaf=0",
          "LoadLocalNumber variable=x! leaf=0",
          "LessSingle",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=y! leaf=0",
          "LoadLocalNumber variable=x! leaf=0",
          "LessOrEqualSingle",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=y! leaf=0",
          "LoadLocalNumber variable=x! leaf=0",
          "GreaterSingle",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=y! leaf=0",
          "LoadLocalNumber variable=x! leaf=0",
          "GreaterOrEqualSingle",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=y! leaf=0",
          "LoadLocalNumber variable=x! leaf=0",
          "EqualSingle",
          "StoreLocalNumber variable=a leaf=0",
          "LoadLocalNumber variable=y! leaf=0",
          "LoadLocalNumber variable=x! leaf=0",
          "NotEqualSingle",
          "StoreLocalNumber variable=a leaf=0"}},
        {"string comparisons",
         "a = s = u: a = s <> u",
         {"LoadLocal variable=u leaf=0", "LoadLocal variable=s leaf=0", "EqualString",
          "StoreLocalNumber variable=a leaf=0", "LoadLocal variable=u leaf=0", "LoadLocal variable=s leaf=0",
          "NotEqualString", "StoreLocalNumber variable=a leaf=0"}},
        {"what the evaluator decides at run time",
         "a = x ^ 2: a = -LEN(s)",
         {"PushConstant constant=2(%)", "LoadLocalNumber variable=x! leaf=0",
          "BinaryGeneric operator=^ result=SINGLE", "SingleToInteger to=INTEGER depth=0",
          "StoreLocalNumber variable=a leaf=0", "LoadLocal variable=s leaf=0",
          "Builtin function=LEN arguments=1", "UnaryGeneric operator=-", "ConvertGeneric to=INTEGER depth=0",
          "StoreLocalNumber variable=a leaf=0"}},
        {"string built-ins",
         "s = CHR$(a) + MID$(s, 2, 3) + LTRIM$(s)",
         {"LoadLocal variable=s leaf=0", "Builtin function=LTRIM$ arguments=1", "LoadLocal variable=s leaf=0",
          "PushConstant constant=2(%)", "IntegerToLong to=LONG depth=0", "PushConstant constant=3(%)",
          "IntegerToLong to=LONG depth=0", "Mid", "LoadLocalNumber variable=a leaf=0",
          "IntegerToLong to=LONG depth=0", "Chr", "Concatenate", "Concatenate",
          "StoreLocal variable=s leaf=0"}},
    });
}

// Conditions, loops and SELECT CASE compile to conditional jumps whose to= is an offset in the
// same listing. An INTEGER condition is jumped on directly, while a SINGLE one is first compared
// with a SINGLE 0. Where the code after a branch is the end of the main code, the branch ends in
// End, as offset 4 of the ELSE case shows. In the second DO loop, the Nop at offset 3 is where
// LOOP UNTIL's JumpIfZero returns to.
TEST(CompiledCodeTest, ControlFlow)
{
    // FOR puts the control variable's reference in scratch 0, the limit in scratch 1 and the step
    // in scratch 2. It pushes 1 when no STEP is given and uses SetForStep when one is. A local
    // control variable gets the …Local forms, a SINGLE one the …Single forms, and a shared one the
    // plain ForTest and ForNext. ForTest jumps one past ForNext to leave the loop. SELECT CASE
    // keeps the selector in scratch 0. For "3 TO 5", a failed >= jumps to 11, the Jump to the next
    // CASE at 15, while a passing <= reaches the body at 12, which ends in End.
    ExpectCode({
        {"a SINGLE condition is compared with 0",
         "IF x THEN a = 1",
         {"LoadLocalNumber variable=x! leaf=0", "PushConstant constant=0(!)", "NotEqualSingle",
          "JumpIfZero to=6", "PushConstant constant=1(%)", "StoreLocalNumber variable=a leaf=0"}},
        {"IF with ELSE at the end of the code",
         "IF a THEN a = 1 ELSE a = 2",
         {"LoadLocalNumber variable=a leaf=0", "JumpIfZero to=5", "PushConstant constant=1(%)",
          "StoreLocalNumber variable=a leaf=0", "End", "PushConstant constant=2(%)",
          "StoreLocalNumber variable=a leaf=0"}},
        {"DO UNTIL and LOOP UNTIL",
         "DO UNTIL a: LOOP: DO: a = a + 1: LOOP UNTIL a",
         {"LoadLocalNumber variable=a leaf=0", "JumpIfNotZero to=3", "Jump to=0", "Nop",
          "StepLocalInteger target=a local=a plus=1", "LoadLocalNumber variable=a leaf=0",
          "JumpIfZero to=3"}},
        {"FOR over an INTEGER local",
         "FOR a = 1 TO 10: NEXT",
         {"LoadReference variable=a subscripts=0", "SetScratch scratch=0", "PushConstant constant=1(%)",
          "AssignScratchTarget scratch=0", "PushConstant constant=10(%)", "SetScratch scratch=1",
          "PushConstant constant=1(%)", "SetScratch scratch=2", "ForTestLocal scratch=0 local=a to=10",
          "ForNextLocal scratch=0 local=a to=9"}},
        {"FOR over a SINGLE local with a STEP",
         "FOR x = 1 TO 2 STEP .5: NEXT",
         {"LoadReference variable=x! subscripts=0", "SetScratch scratch=0", "PushConstant constant=1(%)",
          "IntegerToSingle to=SINGLE depth=0", "AssignScratchTarget scratch=0", "PushConstant constant=2(%)",
          "IntegerToSingle to=SINGLE depth=0", "SetScratch scratch=1", "PushConstant constant=0.5(!)",
          "SetForStep scratch=2", "ForTestLocalSingle scratch=0 local=x! to=12",
          "ForNextLocalSingle scratch=0 local=x! to=11"}},
        {"FOR over a shared variable",
         "FOR g = 1 TO 3: NEXT",
         {"LoadReference variable=g subscripts=0", "SetScratch scratch=0", "PushConstant constant=1(%)",
          "AssignScratchTarget scratch=0", "PushConstant constant=3(%)", "SetScratch scratch=1",
          "PushConstant constant=1(%)", "SetScratch scratch=2", "ForTest scratch=0 to=10",
          "ForNext scratch=0 to=9"}},
        {"SELECT CASE",
         "SELECT CASE a: CASE 1, 3 TO 5: b = 1: CASE IS > 7: b = 2: CASE ELSE: b = 3: END SELECT",
         {"LoadLocalNumber variable=a leaf=0",
          "SetScratch scratch=0",
          "PushConstant constant=1(%)",
          "CaseTest operator== scratch=0",
          "JumpIfNotZero to=12",
          "PushConstant constant=3(%)",
          "CaseTest operator=>= scratch=0",
          "JumpIfZero to=11",
          "PushConstant constant=5(%)",
          "CaseTest operator=<= scratch=0",
          "JumpIfNotZero to=12",
          "Jump to=15",
          "PushConstant constant=1(%)",
          "StoreLocalNumber variable=b leaf=0",
          "End",
          "PushConstant constant=7(%)",
          "CaseTest operator=> scratch=0",
          "JumpIfNotZero to=19",
          "Jump to=22",
          "PushConstant constant=2(%)",
          "StoreLocalNumber variable=b leaf=0",
          "End",
          "PushConstant constant=3(%)",
          "StoreLocalNumber variable=b leaf=0"}},
        {"a statement the machine hands on",
         "OUT 1, a",
         {"PushConstant constant=1(%)", "LoadLocalNumber variable=a leaf=0",
          "Statement instruction=0 operands=2"}},
    });
}

} // namespace
} // namespace QBasic::Interpreter::Machine
