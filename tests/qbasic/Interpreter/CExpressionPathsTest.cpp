// The straight path and the resumable path must agree on every result and every error.
#include "qbasic/Interpreter/CExpressionInterpreter.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Interpreter/CStraightEvaluator.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "tests/qbasic/Interpreter/CFakeHost.h"

#include <gtest/gtest.h>

namespace QBasic::Interpreter
{
namespace
{

using Program::CExpression;
using Program::CExpressionPtr;
using Program::CUnitPtr;
using Program::CValue;
using Program::EBinaryOperator;
using Program::EBuiltinFunction;
using Program::EPrimitiveType;

// Builders of prefix-ordered unit lists.
std::vector<CUnitPtr> Units(const CExpression& aExpression)
{
    // Returns the units as their own vector, which Binary splices after its operator unit and
    // Converted reuses unchanged.
    return aExpression.Units();
}

// Builds a one-unit expression typed as the value itself; for example, CValue::Integer(3) gives a
// single value unit in an Integer expression.
CExpressionPtr Constant(CValue aValue)
{
    // The type is read before the value is moved into the unit below, so it never comes from a
    // moved-from value.
    const EPrimitiveType type = aValue.Type();
    return std::make_shared<CExpression>(
        std::vector<CUnitPtr>{std::make_shared<Program::CValueUnit>(std::move(aValue))}, type);
}

CExpressionPtr Binary(EBinaryOperator aOperator, EPrimitiveType aType, const CExpressionPtr& aLeft,
                      const CExpressionPtr& aRight)
{
    // Prefix order puts the operator unit first, then every unit of the left operand, then every
    // unit of the right; for example, 3 * 4 - 2 becomes [-, *, 3, 4, 2].
    std::vector<CUnitPtr> units{std::make_shared<Program::CBinaryOperatorUnit>(aOperator, aType)};
    // The initializer list keeps left before right, which the prefix order depends on.
    for (const auto& operand : {aLeft, aRight})
    {
        const auto operandUnits = Units(*operand);
        units.insert(units.end(), operandUnits.begin(), operandUnits.end());
    }
    // The same aType labels both the operator unit and the whole expression.
    return std::make_shared<CExpression>(units, aType);
}

// Unlike Binary's operands, the arguments stay as separate expressions held inside the one
// function unit and are not flattened into the list.
CExpressionPtr Builtin(EBuiltinFunction aFunction, EPrimitiveType aType, std::vector<CExpressionPtr> aArguments)
{
    return std::make_shared<CExpression>(
        std::vector<CUnitPtr>{std::make_shared<Program::CBuiltinFunctionUnit>(aFunction, std::move(aArguments))},
        aType);
}

// Keeps the units as they are and only relabels the expression's type. The cases below use this to
// have a Single evaluated as an Integer, e.g. 66.4 becoming 66 before CHR$ sees it.
CExpressionPtr Converted(const CExpressionPtr& aExpression, EPrimitiveType aType)
{
    return std::make_shared<CExpression>(Units(*aExpression), aType);
}

// Both texts are compared together, so a path that gives a wrong value can be told apart from one
// that fails.
struct SOutcome
{
    std::string mValue; // the display text, empty after an error
    // The interpreter's error message, which stays empty when evaluation succeeds.
    std::string mError;
};

class CExpressionPathsTest : public ::testing::Test
{
protected:
    // Each evaluation gets a fresh interpreter, so an error of one cannot leak into the next.
    std::unique_ptr<CInterpreter> NewInterpreter()
    {
        auto program = std::make_shared<Program::CProgram>();
        // One nameless procedure with an empty variable table, which is enough for these
        // expressions because they name no variable.
        program->AddProcedure(std::nullopt, nullptr, Program::CVariableTable(), {}, {}, 0);
        // The fake host takes every host role; nothing it records is checked in this test.
        return std::make_unique<CInterpreter>(mHost, mHost, mHost, mHost, program, mHost, "");
    }

    SOutcome Straight(const CExpression& aExpression)
    {
        const auto interpreter = NewInterpreter();
        CStraightEvaluator evaluator;
        CValue value;
        // Evaluate reports false when the expression raises an error.
        const bool done = evaluator.Evaluate(*interpreter, aExpression, value);
        // On failure the value text is left empty whatever the value holds, so the two paths
        // compare equal on errors.
        return {done ? interpreter->ShowValue(value) : "", interpreter->ErrorMessage()};
    }

    SOutcome Resumable(const CExpression& aExpression)
    {
        const auto interpreter = NewInterpreter();
        CExpressionInterpreter evaluator;
        // Start must come before Execute. Only one Execute is made, so a run that paused would
        // show an empty value alongside whatever error is set.
        evaluator.Start(aExpression);
        const bool done = evaluator.Execute(*interpreter);
        // GetResult is read only when Execute reports that it finished.
        return {done ? interpreter->ShowValue(evaluator.GetResult()) : "", interpreter->ErrorMessage()};
    }

    // Shared by every interpreter this fixture makes.
    CFakeHost mHost;
};

TEST_F(CExpressionPathsTest, BothPathsGiveTheSameResultsAndErrors)
{
    const auto integer = [](std::int32_t aValue) { return Constant(CValue::Integer(aValue)); };
    const auto text = [](const char* aText) { return Constant(CValue::String(aText)); };
    constexpr auto Int = EPrimitiveType::Integer;
    constexpr auto Str = EPrimitiveType::String;
    const struct
    {
        CExpressionPtr mExpression;
        SOutcome mExpected;
    } cases[] = {
        {Binary(EBinaryOperator::IntegerDivide, Int, integer(-7), integer(2)), {"-3(%)", ""}},
        {Binary(EBinaryOperator::Subtract, Int, Binary(EBinaryOperator::Multiply, Int, integer(3), integer(4)),
                integer(2)),
         {"10(%)", ""}},
        {Binary(EBinaryOperator::Add, Int, integer(32767), integer(1)), {"", "Integer value out of range."}},
        {Binary(EBinaryOperator::Divide, EPrimitiveType::Single, integer(5), integer(0)), {"", "Division by 0."}},
        {Builtin(EBuiltinFunction::Mid, Str, {text("HELLO"), integer(2), integer(3)}), {"\"ELL\"", ""}},
        {Builtin(EBuiltinFunction::Chr, Str, {Binary(EBinaryOperator::Add, Int, integer(65), integer(1))}),
         {"\"B\"", ""}},
        {Builtin(EBuiltinFunction::Chr, Str, {integer(300)}), {"", "Illegal function call"}},
        {Builtin(EBuiltinFunction::Asc, Int, {text("")}), {"", "Expected string of length 1."}},
        // Nested values take the type their expression was compiled to: CHR$ of 66.4 is "B".
        {Builtin(EBuiltinFunction::Chr, Str, {Converted(Constant(CValue::Single(66.4f)), Int)}), {"\"B\"", ""}},
        // The outermost value is converted too, halves away from zero.
        {Converted(Constant(CValue::Single(2.5f)), Int), {"3(%)", ""}},
        {Converted(Constant(CValue::Single(40000.0f)), Int), {"", "Integer value out of range."}},
    };
    // Each case is evaluated twice, once per path, and each time with its own fresh interpreter.
    for (const auto& testCase : cases)
    {
        const SOutcome straight = Straight(*testCase.mExpression);
        const SOutcome resumable = Resumable(*testCase.mExpression);
        EXPECT_EQ(straight.mValue, testCase.mExpected.mValue);
        EXPECT_EQ(straight.mError, testCase.mExpected.mError);
        // The resumable path is checked against the straight one rather than against the table, so
        // a mismatch here points at the resumable path alone.
        EXPECT_EQ(resumable.mValue, straight.mValue);
        EXPECT_EQ(resumable.mError, straight.mError);
    }
}

} // namespace
} // namespace QBasic::Interpreter
