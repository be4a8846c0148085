// The interpreter core driven as a host drives it: Step, SetKey, breakpoints, extension
// commands. Programs are compiled from source by the real parser.
#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/CInterpreter.h"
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
    CInterpreter& Start(std::string_view aSource)
    {
        Util::CMemoryStream stream(aSource);
        const CCP437Encoder encoder;
        Parser::CParser parser(stream, encoder);
        parser.Parse();
        EXPECT_TRUE(parser.Success());
        mInterpreter = std::make_unique<CInterpreter>(mHost, mHost, mHost, parser.GetProgram(), mHost, "");
        return *mInterpreter;
    }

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
    EXPECT_TRUE(interpreter.Step());
    EXPECT_FALSE(interpreter.Error());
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
    EXPECT_FALSE(interpreter.Step());
    EXPECT_TRUE(interpreter.IsWaitingForKey());
    EXPECT_FALSE(interpreter.Error());
    // Only the last key handed over before the program reads one is received.
    interpreter.SetKey(EKey::Left);
    interpreter.SetKey(EKey::Enter);
    EXPECT_FALSE(interpreter.IsWaitingForKey());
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
    const std::vector<std::string> log = {"Breakpoint at line 1", "Variables:", "x: 0(%)", "y$: \"\""};
    EXPECT_EQ(mHost.mTrace, log);
    // Stepping again only repeats the log.
    EXPECT_FALSE(interpreter.Step());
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
    interpreter.AddBreakpoint(4);
    EXPECT_FALSE(interpreter.Step());
    const std::vector<std::string> log = {"Breakpoint at line 5", "Variables:", "v: ref to counts"};
    EXPECT_EQ(mHost.mTrace, log);
}

TEST_F(CInterpreterTest, ExtensionCommandsReachTheHost)
{
    CInterpreter& interpreter = Start("rate = 60\nQB.KEYRATE rate * 2\nQB.KEYSTOP\n");
    EXPECT_TRUE(interpreter.Step());
    EXPECT_EQ(mHost.mKeyRates, std::vector<std::int32_t>{120});
    EXPECT_EQ(mHost.mKeyStops, 1);
}

} // namespace
} // namespace QBasic::Interpreter
