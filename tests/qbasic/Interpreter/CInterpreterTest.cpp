// The interpreter core driven as a host drives it: Step, SetKey, breakpoints, extension
// commands. Programs are compiled from source by the real parser.
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/CCP437Encoder.h"
#include "qbasic/Parser/CParser.h"
#include "tests/qbasic/Interpreter/CFakeHost.h"
#include "util/CMemoryStream.h"

#include <gtest/gtest.h>

namespace QBasic::Interpreter
{
namespace
{

class CInterpreterTest : public ::testing::Test
{
protected:
    // Parses and starts a new interpreter, which replaces and destroys the one from any earlier
    // Start. The returned reference is valid only until the next Start.
    CInterpreter& Start(std::string_view aSource)
    {
        Util::CMemoryStream stream(aSource);
        const CCP437Encoder encoder;
        Parser::CParser parser(stream, encoder);
        parser.Parse();
        EXPECT_TRUE(parser.Success());
        // The program goes straight from the parser to the interpreter, and the fake host fills
        // every host role.
        mInterpreter =
            std::make_unique<CInterpreter>(mHost, mHost, mHost, mHost, parser.GetProgram(), mHost, "");
        return *mInterpreter;
    }

    // Shows the first slot of a variable in the current frame's table. The Find result is not
    // checked, so the name must exist in that table.
    std::string Show(std::string_view aName) const
    {
        const CVariableCollection& variables = mInterpreter->CurrentVariables();
        return mInterpreter->ShowValue(variables.Variable(variables.Table().Find(Program::CIdentifier(aName))).Values().front());
    }

    CFakeHost mHost;
    std::unique_ptr<CInterpreter> mInterpreter;
};

TEST_F(CInterpreterTest, AProgramWithoutKeyWaitsRunsToItsEndInOneStep)
{
    CInterpreter& interpreter = Start("total = 0\nFOR i = 1 TO 100: total = total + i: NEXT\n");
    // With no budget given, true means the program ended.
    EXPECT_TRUE(interpreter.Step());
    EXPECT_FALSE(interpreter.Error());
    // 1 + 2 + ... + 100 = 5050.
    EXPECT_EQ(Show("total"), "5050(%)");
    // An ended program stays ended.
    EXPECT_TRUE(interpreter.Step());
}

TEST_F(CInterpreterTest, AKeyWaitInsideAFunctionCalledFromAnExpressionResumesBothExpressions)
{
    CInterpreter& interpreter = Start("DECLARE FUNCTION Wrap$ ()\n"
                                      "before = 1\n"
                                      "a$ = \"<\" + Wrap$ + \">\"\n"
                                      "after = 1\n"
                                      "FUNCTION Wrap$\n"
                                      "  Wrap$ = \"[\" + INKEY$ + \"]\"\n"
                                      "END FUNCTION\n");
    // false with IsWaitingForKey: the run paused at INKEY$ inside Wrap$, partway through both
    // string expressions.
    EXPECT_FALSE(interpreter.Step());
    EXPECT_TRUE(interpreter.IsWaitingForKey());
    EXPECT_FALSE(interpreter.Error());
    // Only the last key handed over before the program reads one is received.
    interpreter.SetKey(EKey::Left);
    interpreter.SetKey(EKey::Enter);
    // The first key already ends the wait; Enter then replaces Left before the program reads it.
    EXPECT_FALSE(interpreter.IsWaitingForKey());
    // Wrap$ and the assignment to a$ both resume where they paused. before and after show that no
    // statement ran twice and none was skipped.
    EXPECT_TRUE(interpreter.Step());
    EXPECT_FALSE(interpreter.Error());
    EXPECT_EQ(Show("before"), "1(%)");
    EXPECT_EQ(Show("after"), "1(%)");
    // CHR$(13) is the note glyph in code page 437.
    EXPECT_EQ(Show("a$"), "\"<[\u266A]>\"");
}

TEST_F(CInterpreterTest, ABreakpointLogsTheFrameAndRunsNothing)
{
    CInterpreter& interpreter = Start("x = 5\ny$ = \"hi\"\n");
    interpreter.AddBreakpoint(0);
    EXPECT_FALSE(interpreter.Step());
    EXPECT_FALSE(interpreter.IsWaitingForKey());
    // Because nothing ran before the break, the variables still hold their initial values.
    const std::vector<std::string> log = {"Breakpoint at line 1", "Variables:", "x: 0(%)", "y$: \"\""};
    EXPECT_EQ(mHost.mTrace, log);
    // Stepping again only repeats the log.
    EXPECT_FALSE(interpreter.Step());
    // Each repeat adds the same four lines again.
    EXPECT_EQ(mHost.mTrace.size(), 2 * log.size());
    EXPECT_EQ(Show("x"), "0(%)");
}

TEST_F(CInterpreterTest, ABreakpointInsideASubShowsItsReferenceParameter)
{
    CInterpreter& interpreter = Start("DECLARE SUB Show (v AS INTEGER)\n"
                                      "DIM counts(2)\n"
                                      "Show counts(1)\n"
                                      "SUB Show (v AS INTEGER)\n"
                                      "  v = 1\n"
                                      "END SUB\n");
    // Index 4 is the fifth line, v = 1, inside the SUB.
    interpreter.AddBreakpoint(4);
    EXPECT_FALSE(interpreter.Step());
    // A parameter bound by reference shows the variable it leads to rather than a value.
    const std::vector<std::string> log = {"Breakpoint at line 5", "Variables:", "v: ref to counts"};
    EXPECT_EQ(mHost.mTrace, log);
}

TEST_F(CInterpreterTest, AStepStopsAfterItsBudgetAndTheNextGoesOnThere)
{
    // The budget counts the jumps taken and the calls made: the only ways code repeats.
    CInterpreter& interpreter = Start("a = 1\nDO\n  b = b + 1\nLOOP UNTIL b = 3\nc = 3\n");
    // With a budget of 1: a = 1 and b = 1, the test fails, and the one allowed jump is taken. Then
    // b = 2, the test fails again, and the run stops before the second jump.
    EXPECT_FALSE(interpreter.Step(1));
    EXPECT_TRUE(interpreter.IsRunning());
    EXPECT_FALSE(interpreter.IsWaitingForKey());
    EXPECT_FALSE(interpreter.Error());
    EXPECT_EQ(Show("b"), "2(%)");
    EXPECT_EQ(Show("c"), "0(%)");
    // The next step takes the jump, sets b = 3, passes the test without jumping, sets c = 3, and
    // ends.
    EXPECT_TRUE(interpreter.Step(1));
    EXPECT_FALSE(interpreter.IsRunning());
    EXPECT_EQ(Show("c"), "3(%)");
}

// Stopped by a budget of one at every jump and call, in the middle of expressions that wait
// for a FUNCTION and of a loop around a key wait, a program ends with the same variables as
// one that runs unstopped.
TEST_F(CInterpreterTest, AProgramStoppedBeforeEveryInstructionEndsAsOneRunUnstopped)
{
    const std::string_view source = "DECLARE FUNCTION Sum& (n AS INTEGER)\n"
                                    "DECLARE SUB Twice (v AS LONG)\n"
                                    "total& = Sum&(10) + Sum&(5)\n"
                                    "Twice total&\n"
                                    "DO\n"
                                    "  k$ = INKEY$\n"
                                    "  keys = keys + 1\n"
                                    "LOOP UNTIL k$ = CHR$(13)\n"
                                    "FUNCTION Sum& (n AS INTEGER)\n"
                                    "  FOR i = 1 TO n: s& = s& + i * Sum&(0): s& = s& + i: NEXT\n"
                                    "  Sum& = s&\n"
                                    "END FUNCTION\n"
                                    "SUB Twice (v AS LONG)\n"
                                    "  v = v * 2\n"
                                    "END SUB\n";
    // Keys come from the back of the list, so Left is read first and Enter second. The loop ends
    // on Enter, which makes keys 2.
    const auto run = [&](std::int64_t aBudget, int& aSteps)
    {
        CInterpreter& interpreter = Start(source);
        std::vector<EKey> keys = {EKey::Enter, EKey::Left};
        aSteps = 0;
        while (!interpreter.Step(aBudget))
        {
            ++aSteps;
            // A paused run is either waiting for a key or still running under its budget, never
            // both and never neither.
            ASSERT_NE(interpreter.IsWaitingForKey(), interpreter.IsRunning());
            if (interpreter.IsWaitingForKey())
            {
                interpreter.SetKey(keys.back());
                keys.pop_back();
            }
        }
        EXPECT_FALSE(interpreter.Error()) << interpreter.ErrorMessage();
        // Sum&(0) is 0, so each i * Sum&(0) adds nothing. Sum&(10) + Sum&(5) = 55 + 15 = 70, which
        // Twice doubles to 140.
        EXPECT_EQ(Show("total&"), "140(&)");
        EXPECT_EQ(Show("keys"), "2(%)");
    };
    int unstoppedSteps = 0;
    run(CInterpreter::Unbudgeted, unstoppedSteps);
    // Without a budget the only pauses are the two INKEY$ waits.
    EXPECT_EQ(unstoppedSteps, 2);
    int stoppedSteps = 0;
    run(1, stoppedSteps);
    // At least once per call: Sum& twice, Sum&(0) fifteen times, Twice once.
    EXPECT_GE(stoppedSteps, 18);
}

TEST_F(CInterpreterTest, ExtensionCommandsReachTheHost)
{
    // Without a second argument the first repeat comes after one period.
    CInterpreter& interpreter = Start("rate = 60\nQB.KEYRATE rate * 2\nQB.KEYSTOP\nQB.KEYRATE 130, rate + 190\n");
    EXPECT_TRUE(interpreter.Step());
    const std::vector<std::pair<std::int32_t, std::int32_t>> rates = {{120, 120}, {130, 250}};
    EXPECT_EQ(mHost.mKeyRates, rates);
    EXPECT_EQ(mHost.mKeyStops, 1);
}

TEST_F(CInterpreterTest, SoundCommandsHandTheHostCheckedTunes)
{
    CInterpreter& interpreter = Start("QB.PLAY \"o3 a\"\n"
                                      "QB.SOUND 440, 9.1\n"
                                      "QB.SOUND 440, 0\n"
                                      "QB.MUSIC \"C\", \"O1 C\"\n"
                                      "QB.MUSIC \"\"\n");
    EXPECT_TRUE(interpreter.Step());
    EXPECT_FALSE(interpreter.Error());
    // Only PLAY and the first SOUND reach the host.
    ASSERT_EQ(mHost.mSounds.size(), 2U); // a duration of 0 plays nothing
    EXPECT_DOUBLE_EQ(mHost.mSounds[0].Tones().at(0).mFrequency, 440.0);
    ASSERT_EQ(mHost.mSounds[1].Tones().size(), 1U);
    EXPECT_DOUBLE_EQ(mHost.mSounds[1].Tones()[0].mFrequency, 440.0);
    // 9.1 / 18.2 = 0.5 seconds.
    EXPECT_NEAR(mHost.mSounds[1].Seconds(), 0.5, 1e-6); // 9.1 ticks of 1/18.2 s
    ASSERT_EQ(mHost.mMusic.size(), 2U);
    // The bass "O1 C" holds the single note C.
    EXPECT_EQ(mHost.mMusic[0].second.Tones().size(), 1U);
    // QB.MUSIC with an empty tune is recorded as two empty tunes.
    EXPECT_TRUE(mHost.mMusic[1].first.Empty() && mHost.mMusic[1].second.Empty()); // stopped
}

TEST_F(CInterpreterTest, AMalformedBassStopsQBMusicBeforeAnyOfItPlays)
{
    CInterpreter& interpreter = Start("QB.MUSIC \"CDE\", \"O1 C Q\"\n");
    EXPECT_TRUE(interpreter.Step());
    // Counting from 1 along "O1 C Q", 'Q' is the sixth character.
    EXPECT_EQ(interpreter.ErrorMessage(), "Bass tune error at character 6: unexpected 'Q'.");
    // Not even the valid melody reaches the host.
    EXPECT_TRUE(mHost.mMusic.empty());
}

} // namespace
} // namespace QBasic::Interpreter
