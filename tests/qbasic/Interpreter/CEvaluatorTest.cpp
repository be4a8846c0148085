/*
 * Drives CEvaluator against FakeEvaluatorState, whose fields set what the evaluator sees of
 * keyboard, command line and files and which collects its error messages. Outcome reduces each
 * result to one string: either a value printed by Describe, with % for INTEGER, & for LONG, ! for
 * SINGLE and quotes for strings, or else the last error message, so one table column holds both.
 * The tests cover type conversion, operators from the shared case tables, string and numeric
 * builtins, RND seeding, INKEY$ and the builtins that ask the host.
 */
#include "qbasic/Interpreter/CEvaluator.h"

#include "FakeEvaluatorState.h"
#include "OperatorCases.h"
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

class CEvaluatorTest : public ::testing::Test
{
  protected:
    // Clearing the errors after reading the message keeps one case's failure from being seen by
    // the next; a value that comes with pending errors, or a failure without a message, is itself
    // reported.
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
        // BuiltinFunction reports failure by returning false and leaves result unused, so only a
        // true return turns into a value.
        const bool done = mEvaluator.BuiltinFunction(aFunction, aArguments, result);
        return Outcome(done ? std::optional<CValue>(result) : std::nullopt);
    }

    FakeEvaluatorState mState;
    // Declared after mState because members are built in declaration order and the evaluator is
    // given the state at construction.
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
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, where banker's rounding would
    // give 2 and -2. 16777217 is 2^24 + 1, which a float cannot hold, so the SINGLE shows
    // 1.67772e+07; 2147483648 is one past the LONG maximum, while -2147483648 fits.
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
    for (const SBinaryCase& testCase : BinaryOperatorCases())
    {
        // Each case passes in its own result type, so the case decides in which type the operator
        // is computed.
        EXPECT_EQ(Outcome(mEvaluator.BinaryOperator(testCase.mLeft, testCase.mRight, testCase.mOperator,
                                                    testCase.mResultType)),
                  testCase.mExpected)
            << Describe(testCase.mLeft) << " op " << static_cast<int>(testCase.mOperator) << " "
            << Describe(testCase.mRight);
    }
}

TEST_F(CEvaluatorTest, ComparisonsGiveMinusOneForTrue)
{
    for (const SBinaryCase& testCase : ComparisonCases())
    {
        // Comparisons are asked for an INTEGER result, in which true is -1 and false is 0.
        EXPECT_EQ(Outcome(mEvaluator.BinaryOperator(testCase.mLeft, testCase.mRight, testCase.mOperator,
                                                    EPrimitiveType::Integer)),
                  testCase.mExpected)
            << Describe(testCase.mLeft) << " op " << static_cast<int>(testCase.mOperator) << " "
            << Describe(testCase.mRight);
    }
}

TEST_F(CEvaluatorTest, UnaryOperators)
{
    for (const SUnaryCase& testCase : UnaryOperatorCases())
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
    // ASC reads bytes as unsigned, so the result is 233 rather than a negative code. LEN gives an
    // INTEGER, so a 32768-byte string overflows it. The trims remove spaces but not tabs. MID$
    // from 4 for 3 would need bytes 4 to 6 of five and is refused, while from 6 for 0, one past
    // the end, is empty; start and length at the LONG maximum are refused too. STR$ puts a space
    // before a non-negative number. VAL takes only digits, allows leading zeros, gives 0 for empty
    // text, and refuses spaces, signs and points.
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
    // CHR$ rounds a SINGLE first, so 65.6 gives code 66, and takes only codes 0 to 255.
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
    // INT rounds down, so -1.5 gives -2 and 1.9 gives 1, and it keeps a LONG as LONG; a SINGLE
    // comes back as an INTEGER, so 32768 overflows. SGN gives an INTEGER of -1, 0 or 1 for every
    // argument type shown.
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
    // SeedRandom is called on the class, not on mEvaluator; reseeding with 42 must replay the same
    // sequence from its first value.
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
    // With no key pending, INKEY$ returns false without an error, which means waiting rather than
    // failing.
    EXPECT_FALSE(mEvaluator.BuiltinFunction(EBuiltinFunction::InKey, {}, result));
    EXPECT_TRUE(mState.mErrors.empty());

    // Arrow keys and Delete give two bytes, a zero and then a code; Enter and Escape give a single
    // byte.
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
        // Reading a key consumes it, so the state's key is empty afterwards.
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
    // The address comparison shows that VARSEG passes back a reference to the same CName object,
    // not a copy of the name.
    EXPECT_EQ(&result.Reference().Name(), &name);
}

TEST_F(CEvaluatorTest, FileBuiltinsAskTheFileSystem)
{
    using enum EBuiltinFunction;
    mState.mFreeFile = 3;
    EXPECT_EQ(Call(FreeFile, {}), "3%");
    // Before mEndOfFile is set, EOF reports false as 0; afterwards true comes back as -1.
    EXPECT_EQ(Call(EndOfFile, {I(1)}), "0%");
    mState.mEndOfFile = true;
    EXPECT_EQ(Call(EndOfFile, {I(1)}), "-1%");
    EXPECT_EQ(Call(EndOfFile, {I(2)}), "File number not open.");
    mState.mLength = 1234;
    EXPECT_EQ(Call(LOF, {L(1)}), "1234&");
    // A file larger than an INTEGER can count.
    mState.mLength = 40000;
    // LOF gives a LONG whatever the type of the file number, so 40000 comes back with & and does
    // not overflow.
    EXPECT_EQ(Call(LOF, {I(1)}), "40000&");
    EXPECT_EQ(Call(LOF, {I(2)}), "File number not open.");
}

} // namespace
} // namespace QBasic::Interpreter
