// The evaluator's operator cases run again as programs: each operand in a local of its own
// kind, so that the machine computes them with its typed operations where it has one. The
// two arithmetic paths must give the same values and the same errors.
#include "OperatorCases.h"
#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Parser/CParser.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Instructions/CAssignmentInstruction.h"
#include "tests/qbasic/Interpreter/CFakeHost.h"
#include "util/CMemoryStream.h"
#include "util/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QBasic::Interpreter
{
namespace
{

// A DIM clause for a local named aName of aType.
std::string Declaration(const std::string& aName, EPrimitiveType aType)
{
    switch (aType)
    {
    case EPrimitiveType::Integer:
        return aName + " AS INTEGER";
    case EPrimitiveType::Long:
        return aName + " AS LONG";
    case EPrimitiveType::String:
        return aName + " AS STRING";
    default:
        return aName + "!";
    }
}

// The value written in source, or nothing when source cannot say it plainly.
std::optional<std::string> Literal(const CValue& aValue)
{
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
        return std::to_string(aValue.IntegralValue());
    case EPrimitiveType::Long:
        // 2147483648 is no LONG literal: the most negative LONG is computed.
        return aValue.IntegralValue() == std::numeric_limits<std::int32_t>::min()
                   ? "(-2147483647& - 1)"
                   : std::to_string(aValue.IntegralValue()) + "&";
    case EPrimitiveType::Single:
    {
        if (!std::isfinite(aValue.SingleValue()))
        {
            return std::nullopt;
        }
        // Assigned to a SINGLE local, a literal of any kind becomes the same SINGLE.
        return Util::ShortestText(aValue.SingleValue());
    }
    case EPrimitiveType::String:
        if (aValue.StringValue().size() > 80)
        {
            return std::nullopt;
        }
        return "\"" + std::string(aValue.StringValue().begin(), aValue.StringValue().end()) + "\"";
    default:
        return std::nullopt;
    }
}

class TypedOperationsTest : public ::testing::Test
{
  protected:
    // Runs "x = <aExpression>" with the operands in locals l and r; the value x holds or the
    // run's error. Nothing when the case is not one a program can state: an operand source
    // cannot write, operands the parser refuses, or an operator whose result the parser gives
    // another kind than aResultType.
    std::optional<std::string> Run(const CValue& aLeft, const std::optional<CValue>& aRight,
                                   const std::string& aExpression, EPrimitiveType aResultType)
    {
        const std::optional<std::string> left = Literal(aLeft);
        const std::optional<std::string> right = aRight ? Literal(*aRight) : std::string();
        if (!left || !right)
        {
            return std::nullopt;
        }
        std::string source = "DIM " + Declaration("l", aLeft.Type()) + ", " + Declaration("x", aResultType);
        source += aRight ? ", " + Declaration("r", aRight->Type()) + "\nr = " + *right : std::string();
        source += "\nl = " + *left + "\nx = " + aExpression + "\n";

        Util::CMemoryStream stream(source);
        const CCP437Encoder encoder;
        Parser::CParser parser(stream, encoder);
        parser.Parse();
        if (!parser.Success())
        {
            return std::nullopt;
        }
        const auto& instructions = parser.GetProgram()->MainProcedure().Instructions();
        const auto& assignment = static_cast<const Program::CAssignmentInstruction&>(*instructions.back());
        const Program::CUnit& operation = *assignment.Expression().Units().front();
        const EPrimitiveType computed = operation.UnitType() == Program::EUnitType::BinaryOperator
                                            ? operation.AsBinaryOperator().ResultType()
                                            : operation.AsUnaryOperator().ResultType();
        if (computed != aResultType)
        {
            return std::nullopt;
        }
        CInterpreter interpreter(mHost, mHost, mHost, mHost, parser.GetProgram(), mHost, "");
        while (!interpreter.Step())
        {
        }
        if (interpreter.Error())
        {
            return interpreter.ErrorMessage();
        }
        const CVariableCollection& variables = interpreter.CurrentVariables();
        return Describe(
            variables.Variable(variables.Table().Find(Program::CIdentifier("x"))).Values().front());
    }

    CFakeHost mHost;
};

TEST_F(TypedOperationsTest, BinaryOperatorsAgreeWithTheEvaluator)
{
    constexpr std::array<const char*, 17> Operators = {"+",  "+",   "^", "-",  "*", "/",  "\\", "MOD", "AND",
                                                       "OR", "XOR", "=", "<>", "<", "<=", ">",  ">="};
    std::size_t compared = 0;
    std::vector<SBinaryCase> cases = BinaryOperatorCases();
    const std::vector<SBinaryCase> comparisons = ComparisonCases();
    cases.insert(cases.end(), comparisons.begin(), comparisons.end());
    for (const SBinaryCase& testCase : cases)
    {
        const std::string expression =
            std::string("l ") + Operators[static_cast<std::size_t>(testCase.mOperator)] + " r";
        const std::optional<std::string> outcome =
            Run(testCase.mLeft, testCase.mRight, expression, testCase.mResultType);
        if (outcome)
        {
            ++compared;
            EXPECT_EQ(*outcome, testCase.mExpected)
                << Describe(testCase.mLeft) << " " << expression << " " << Describe(testCase.mRight);
        }
    }
    // Most cases are ones a program can state.
    EXPECT_GT(compared, cases.size() / 2);
}

TEST_F(TypedOperationsTest, UnaryOperatorsAgreeWithTheEvaluator)
{
    std::size_t compared = 0;
    const std::vector<SUnaryCase> cases = UnaryOperatorCases();
    for (const SUnaryCase& testCase : cases)
    {
        const std::string expression = testCase.mOperator == EUnaryOperator::Negate ? "-l" : "NOT l";
        const std::optional<std::string> outcome =
            Run(testCase.mOperand, std::nullopt, expression, testCase.mOperand.Type());
        if (outcome)
        {
            ++compared;
            EXPECT_EQ(*outcome, testCase.mExpected) << expression << " of " << Describe(testCase.mOperand);
        }
    }
    EXPECT_GT(compared, cases.size() / 2);
}

} // namespace
} // namespace QBasic::Interpreter
