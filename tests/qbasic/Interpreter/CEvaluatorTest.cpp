#include "qbasic/Interpreter/CEvaluator.h"

#include "FakeEvaluatorState.h"
#include "qbasic/Program/CName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace QBasic::Interpreter
{
namespace
{

using Program::CValue;
using Program::EBinaryOperator;
using Program::EBuiltinFunction;
using Program::EPrimitiveType;
using Program::EUnaryOperator;

CValue I(std::int32_t aValue)
{
    return CValue::Integer(aValue);
}
CValue L(std::int32_t aValue)
{
    return CValue::Long(aValue);
}
CValue S(float aValue)
{
    return CValue::Single(aValue);
}
CValue Text(const char* aValue)
{
    return CValue::String(aValue);
}

// One line per outcome, so that a table states kind, value and message in one string.
std::string Describe(const CValue& aValue)
{
    std::ostringstream text;
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
        text << aValue.IntegralValue() << "%";
        break;
    case EPrimitiveType::Long:
        text << aValue.IntegralValue() << "&";
        break;
    case EPrimitiveType::Single:
        text << aValue.SingleValue() << "!";
        break;
    case EPrimitiveType::String:
        text << '"' << aValue.StringValue() << '"';
        break;
    default:
        text << "reference";
        break;
    }
    return text.str();
}

class CEvaluatorTest : public ::testing::Test
{
  protected:
    std::string Outcome(const std::optional<CValue>& aResult)
    {
        if (aResult)
        {
            EXPECT_TRUE(mState.mErrors.empty());
            return Describe(*aResult);
        }
        // An empty result always comes with its message.
        EXPECT_FALSE(mState.mErrors.empty());
        const std::string message = mState.mErrors.empty() ? "(no message)" : mState.mErrors.back();
        mState.mErrors.clear();
        return message;
    }

    std::string Call(EBuiltinFunction aFunction, std::vector<CValue> aArguments)
    {
        CValue result;
        const bool done = mEvaluator.BuiltinFunction(aFunction, aArguments, result);
        return Outcome(done ? std::optional<CValue>(result) : std::nullopt);
    }

    FakeEvaluatorState mState;
    CEvaluator mEvaluator{mState};
};

TEST_F(CEvaluatorTest, ConversionsRoundHalvesAwayFromZeroAndCheckRanges)
{
    struct SCase
    {
        EPrimitiveType mTarget;
        CValue mValue;
        std::string mExpected;
    };
    const std::vector<SCase> cases{
        {EPrimitiveType::Integer, I(-7), "-7%"},
        {EPrimitiveType::Integer, L(32767), "32767%"},
        {EPrimitiveType::Integer, L(32768), "Integer value out of range."},
        {EPrimitiveType::Integer, S(2.5f), "3%"},
        {EPrimitiveType::Integer, S(-2.5f), "-3%"},
        {EPrimitiveType::Integer, S(2.4f), "2%"},
        {EPrimitiveType::Integer, S(40000.4f), "Integer value out of range."},
        {EPrimitiveType::Integer, S(std::nanf("")), "Integer value out of range."},
        {EPrimitiveType::Integer, Text("1"), "Unable to convert value to integer."},
        {EPrimitiveType::Long, I(-5), "-5&"},
        {EPrimitiveType::Long, S(-1.5f), "-2&"},
        {EPrimitiveType::Long, S(2147483648.0f), "Long value out of range."},
        {EPrimitiveType::Long, S(-2147483648.0f), "-2147483648&"},
        {EPrimitiveType::Long, Text("1"), "Unable to convert value to long."},
        {EPrimitiveType::Single, I(3), "3!"},
        {EPrimitiveType::Single, L(16777217), "1.67772e+07!"},
        {EPrimitiveType::Single, Text("1"), "Unable to convert value to single."},
        {EPrimitiveType::String, I(3), "3%"},
        {EPrimitiveType::String, Text("ab"), "\"ab\""},
        {EPrimitiveType::Reference, I(3), "Unable to convert value to specified type."},
    };
    for (const SCase& testCase : cases)
    {
        EXPECT_EQ(Outcome(mEvaluator.ConvertTo(testCase.mTarget, testCase.mValue)), testCase.mExpected)
            << Describe(testCase.mValue) << " to type " << static_cast<int>(testCase.mTarget);
    }
}

TEST_F(CEvaluatorTest, BinaryOperatorsComputeInTheirResultType)
{
    using enum EBinaryOperator;
    const auto integer = EPrimitiveType::Integer;
    const auto longType = EPrimitiveType::Long;
    const auto single = EPrimitiveType::Single;
    struct SCase
    {
        CValue mLeft;
        EBinaryOperator mOperator;
        CValue mRight;
        EPrimitiveType mResultType;
        std::string mExpected;
    };
    const std::vector<SCase> cases{
        {I(32767), Add, I(1), integer, "Integer value out of range."},
        {I(32767), Add, I(1), longType, "32768&"},
        {L(2147483647), Add, I(1), longType, "Long value out of range."},
        {L(70000), Add, I(1), integer, "Integer value out of range."}, // the LONG operand converts first
        {S(2.5f), Add, I(1), integer, "4%"},                            // and a SINGLE one is rounded
        {L(16777217), Add, I(0), single, "1.67772e+07!"},
        {I(2), Add, S(0.5f), single, "2.5!"},
        {I(-32768), Subtract, I(1), integer, "Integer value out of range."},
        {I(5), Subtract, I(7), integer, "-2%"},
        {I(300), Multiply, I(300), integer, "Integer value out of range."},
        {I(300), Multiply, I(300), longType, "90000&"},
        {L(65536), Multiply, L(65536), longType, "Long value out of range."},
        {I(-7), IntegerDivide, I(2), integer, "-3%"},
        {I(-32768), IntegerDivide, I(-1), integer, "Integer value out of range."},
        {L(-2147483647 - 1), IntegerDivide, I(-1), longType, "Long value out of range."},
        {I(7), Divide, I(2), single, "3.5!"},
        {I(5), IntegerDivide, I(0), integer, "Division by 0."},
        {I(5), Divide, I(0), single, "Division by 0."},
        {S(2.6f), IntegerDivide, I(2), integer, "1%"}, // operands are rounded first: 3 \ 2
        {I(1), Add, I(1), EPrimitiveType::String, "Unable to convert add result to specified type."},
        {I(1), Multiply, I(1), EPrimitiveType::String,
         "Unable to convert multiply result to specified type."},
        {I(1), Divide, I(1), EPrimitiveType::String, "Unable to convert divide result to specified type."},
        {I(1), Subtract, I(1), EPrimitiveType::String, "Binary operator failed."},
        {Text("a"), Add, I(1), integer, "Unable to convert value to integer."},
        {Text("a"), Add, Text("b"), longType, "Unable to convert value to long."},
        {Text("ab"), Concatenate, Text("cd"), EPrimitiveType::String, "\"abcd\""},
        {Text("ab"), Concatenate, I(1), EPrimitiveType::String, "Binary operator failed."},
        // Strings end at 32767 bytes.
        {CValue::String(CByteString(32766, 'a')), Concatenate, Text("b"), EPrimitiveType::String,
         "\"" + std::string(32766, 'a') + "b\""},
        {CValue::String(CByteString(32767, 'a')), Concatenate, Text("b"), EPrimitiveType::String,
         "Out of string space."},
        {I(2), Power, I(3), integer, "Binary operator failed."},
        {I(-7), Modulo, I(2), integer, "-1%"},
        {I(7), Modulo, I(-2), integer, "1%"},
        {L(100000), Modulo, I(7), longType, "5&"},
        {I(5), Modulo, I(0), integer, "Division by 0."},
        {S(7.0f), Modulo, I(2), longType, "Binary operator failed."},
        {I(-1), And, I(255), integer, "255%"},
        {I(12), Or, I(3), integer, "15%"},
        {I(-1), Xor, I(1), integer, "-2%"},
        {L(-65536), And, I(-1), longType, "-65536&"},
        {Text("a"), Or, I(1), integer, "Binary operator failed."},
    };
    for (const SCase& testCase : cases)
    {
        EXPECT_EQ(Outcome(mEvaluator.BinaryOperator(testCase.mLeft, testCase.mRight, testCase.mOperator,
                                                    testCase.mResultType)),
                  testCase.mExpected)
            << Describe(testCase.mLeft) << " op " << static_cast<int>(testCase.mOperator) << " "
            << Describe(testCase.mRight);
    }
}

TEST_F(CEvaluatorTest, ComparisonsGiveMinusOneForTrue)
{
    using enum EBinaryOperator;
    struct SCase
    {
        CValue mLeft;
        EBinaryOperator mOperator;
        CValue mRight;
        std::string mExpected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<SCase> cases{
        {Text("abc"), Equal, Text("abc"), "-1%"},
        {Text("abc"), Equal, Text("abcd"), "0%"},
        {Text("abc"), NotEqual, Text("abcd"), "-1%"},
        {Text(""), Equal, Text(""), "-1%"},
        {I(3), Equal, S(3.0f), "-1%"},
        {L(70000), Equal, I(4464), "0%"}, // compared as LONG, not wrapped to 16 bits
        {S(0.5f), NotEqual, I(0), "-1%"},
        {Text("a"), Equal, I(1), "Unable to compare the specified operand type."},
        {Text("a"), NotEqual, I(1), "Unable to compare (<>) the specified operand type."},
        {I(1), Equal, Text("a"), "Unable to convert value to integer."},
        {S(1.0f), NotEqual, Text("a"), "Unable to convert value to single."},
        {I(1), Less, I(2), "-1%"},
        {L(-70000), Less, I(-5), "-1%"},
        {I(2), LessOrEqual, S(1.5f), "0%"},
        {S(2.5f), Greater, I(2), "-1%"},
        {I(2), GreaterOrEqual, I(2), "-1%"},
        {S(nan), Less, I(1), "0%"},
        {S(nan), GreaterOrEqual, S(nan), "0%"},
        {S(nan), Equal, S(nan), "0%"},
        {S(nan), NotEqual, S(nan), "-1%"},
        {L(16777217), Equal, S(16777216.0f), "-1%"}, // compared as SINGLE, where they are one number
        {Text("a"), Less, Text("b"), "Binary operator failed."},
    };
    for (const SCase& testCase : cases)
    {
        EXPECT_EQ(Outcome(mEvaluator.BinaryOperator(testCase.mLeft, testCase.mRight, testCase.mOperator,
                                                    EPrimitiveType::Integer)),
                  testCase.mExpected)
            << Describe(testCase.mLeft) << " op " << static_cast<int>(testCase.mOperator) << " "
            << Describe(testCase.mRight);
    }
}

TEST_F(CEvaluatorTest, UnaryOperators)
{
    using enum EUnaryOperator;
    struct SCase
    {
        EUnaryOperator mOperator;
        CValue mOperand;
        std::string mExpected;
    };
    const std::vector<SCase> cases{
        {Negate, I(5), "-5%"},
        {Negate, I(-32768), "Integer value out of range."},
        {Negate, L(-2147483647 - 1), "-2147483648&"},
        {Negate, S(1.5f), "-1.5!"},
        {Negate, Text("a"), "Unary operator failed."},
        {Not, I(0), "-1%"},
        {Not, I(-32768), "32767%"},
        {Not, L(0), "-1&"},
        {Not, S(1.0f), "Unary operator failed."},
    };
    for (const SCase& testCase : cases)
    {
        EXPECT_EQ(Outcome(mEvaluator.UnaryOperator(testCase.mOperator, testCase.mOperand)),
                  testCase.mExpected)
            << static_cast<int>(testCase.mOperator) << " " << Describe(testCase.mOperand);
    }
}

TEST_F(CEvaluatorTest, StringBuiltins)
{
    using enum EBuiltinFunction;
    struct SCase
    {
        EBuiltinFunction mFunction;
        std::vector<CValue> mArguments;
        std::string mExpected;
    };
    const std::vector<SCase> cases{
        {Asc, {Text("A")}, "65%"},
        {Asc, {Text("\xE9")}, "233%"},
        {Asc, {Text("")}, "Expected string of length 1."},
        {Asc, {Text("AB")}, "Expected string of length 1."},
        {Chr, {I(66)}, "\"B\""},
        {Chr, {L(0)}, std::string("\"") + '\0' + "\""},
        {Chr, {S(65.6f)}, "\"B\""},
        {Chr, {I(256)}, "Illegal function call"},
        {Chr, {I(-1)}, "Illegal function call"},
        {Len, {Text("hello")}, "5%"},
        {Len, {Text("")}, "0%"},
        {Len, {CValue::String(CByteString(32768, 'x'))}, "Integer value out of range."},
        {LTrim, {Text("  a b ")}, "\"a b \""},
        {LTrim, {Text("   ")}, "\"\""},
        {LTrim, {Text("\ta")}, "\"\ta\""},
        {RTrim, {Text(" a b  ")}, "\" a b\""},
        {RTrim, {Text("a\t")}, "\"a\t\""},
        {Mid, {Text("HELLO"), I(2), I(3)}, "\"ELL\""},
        {Mid, {Text("HELLO"), I(4), I(3)}, "Invalid substring range."},
        {Mid, {Text("HELLO"), I(6), I(0)}, "\"\""},
        {Mid, {Text("HELLO"), I(0), I(1)}, "Invalid substring range."},
        {Mid, {Text("HELLO"), I(1), I(-1)}, "Invalid substring range."},
        {Mid, {Text("HELLO"), L(2147483647), L(2147483647)}, "Invalid substring range."},
        {Space, {I(3)}, "\"   \""},
        {Space, {I(0)}, "\"\""},
        {Space, {I(-1)}, "Expected non-negative integer."},
        {Space, {L(32768)}, "Out of string space."},
        {Str, {I(5)}, "\" 5\""},
        {Str, {I(-5)}, "\"-5\""},
        {Str, {I(0)}, "\" 0\""},
        {Str, {L(-2147483647 - 1)}, "\"-2147483648\""},
        {Val, {Text("123")}, "123%"},
        {Val, {Text("")}, "0%"},
        {Val, {Text("0032767")}, "32767%"},
        {Val, {Text("32768")}, "Integer value out of range."},
        {Val, {Text("99999999999999999999999")}, "Integer value out of range."},
        {Val, {Text(" 1")}, "Invalid numeric character."},
        {Val, {Text("-1")}, "Invalid numeric character."},
        {Val, {Text("1.5")}, "Invalid numeric character."},
    };
    for (const SCase& testCase : cases)
    {
        EXPECT_EQ(Call(testCase.mFunction, testCase.mArguments), testCase.mExpected)
            << "function " << static_cast<int>(testCase.mFunction);
    }
}

TEST_F(CEvaluatorTest, NumericBuiltins)
{
    using enum EBuiltinFunction;
    struct SCase
    {
        EBuiltinFunction mFunction;
        CValue mArgument;
        std::string mExpected;
    };
    const std::vector<SCase> cases{
        {Int, S(-1.5f), "-2%"},
        {Int, S(1.9f), "1%"},
        {Int, I(7), "7%"},
        {Int, L(100000), "100000&"},
        {Int, S(32768.0f), "Integer value out of range."},
        {Sgn, I(-9), "-1%"},
        {Sgn, I(0), "0%"},
        {Sgn, L(70000), "1%"},
        {Sgn, S(0.25f), "1%"},
        {Sgn, S(-0.25f), "-1%"},
    };
    for (const SCase& testCase : cases)
    {
        EXPECT_EQ(Call(testCase.mFunction, {testCase.mArgument}), testCase.mExpected)
            << "function " << static_cast<int>(testCase.mFunction) << " of " << Describe(testCase.mArgument);
    }
}

TEST_F(CEvaluatorTest, RndIsUniformInZeroToOneAndRepeatsAfterReseeding)
{
    CEvaluator::SeedRandom(42);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i)
    {
        CValue value;
        ASSERT_TRUE(mEvaluator.BuiltinFunction(EBuiltinFunction::Rnd, {}, value));
        ASSERT_GE(value.SingleValue(), 0.0f);
        ASSERT_LT(value.SingleValue(), 1.0f);
        first.push_back(value.SingleValue());
    }
    // Not constant: a thousand draws cover both halves of the interval.
    EXPECT_LT(*std::min_element(first.begin(), first.end()), 0.1f);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.9f);
    CEvaluator::SeedRandom(42);
    CValue again;
    ASSERT_TRUE(mEvaluator.BuiltinFunction(EBuiltinFunction::Rnd, {}, again));
    EXPECT_EQ(again.SingleValue(), first[0]);
}

TEST_F(CEvaluatorTest, InKeyWaitsWithoutAnErrorAndGivesEachKeysText)
{
    CValue result;
    EXPECT_FALSE(mEvaluator.BuiltinFunction(EBuiltinFunction::InKey, {}, result));
    EXPECT_TRUE(mState.mErrors.empty());

    const std::vector<std::pair<EKey, CByteString>> keys{
        {EKey::Left, {'\0', 'K'}}, {EKey::Right, {'\0', 'M'}}, {EKey::Up, {'\0', 'H'}},
        {EKey::Down, {'\0', 'P'}}, {EKey::Enter, "\r"},        {EKey::Delete, {'\0', 'S'}},
        {EKey::Escape, "\x1b"},
    };
    for (const auto& [key, text] : keys)
    {
        mState.mKey = key;
        ASSERT_TRUE(mEvaluator.BuiltinFunction(EBuiltinFunction::InKey, {}, result));
        EXPECT_EQ(result.StringValue(), text);
        EXPECT_FALSE(mState.mKey.has_value());
    }
}

TEST_F(CEvaluatorTest, CommandAndVarSegPassThrough)
{
    mState.mCommandLine = "-newgame";
    EXPECT_EQ(Call(EBuiltinFunction::Command, {}), "\"-newgame\"");
    // The host's text may be longer than a program's string can be.
    mState.mCommandLine = CByteString(32768, 'x');
    EXPECT_EQ(Call(EBuiltinFunction::Command, {}), "Out of string space.");
    const Program::CName name(Program::CIdentifier("image"), false, 0);
    const Program::CReference reference(name, 0, {}, 0, *Program::CType::Primitive(EPrimitiveType::Integer));
    CValue result;
    ASSERT_TRUE(
        mEvaluator.BuiltinFunction(EBuiltinFunction::VarSeg, {{CValue::Reference(reference)}}, result));
    EXPECT_EQ(&result.Reference().Name(), &name);
}

TEST_F(CEvaluatorTest, FileBuiltinsAskTheFileSystem)
{
    using enum EBuiltinFunction;
    mState.mFreeFile = 3;
    EXPECT_EQ(Call(FreeFile, {}), "3%");
    EXPECT_EQ(Call(EndOfFile, {I(1)}), "0%");
    mState.mEndOfFile = true;
    EXPECT_EQ(Call(EndOfFile, {I(1)}), "-1%");
    EXPECT_EQ(Call(EndOfFile, {I(2)}), "File number not open.");
    mState.mLength = 1234;
    EXPECT_EQ(Call(LOF, {L(1)}), "1234&");
    // A file larger than an INTEGER can count.
    mState.mLength = 40000;
    EXPECT_EQ(Call(LOF, {I(1)}), "40000&");
    EXPECT_EQ(Call(LOF, {I(2)}), "File number not open.");
}

} // namespace
} // namespace QBasic::Interpreter
