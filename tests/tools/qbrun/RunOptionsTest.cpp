/*
 * Tests CRunOptions::Parse on lists of argument strings. Each option's value lands in its own
 * field. --help and --version end the reading and need no program, and any command line the parser
 * cannot follow throws CUsageError.
 */
#include "tools/qbrun/CRunOptions.h"

#include <gtest/gtest.h>

namespace QBRun
{
namespace
{

using QBasic::EKey;

TEST(RunOptionsTest, ReadsEveryOption)
{
    // --keys takes a comma-separated list whose names ignore case, and "*3" repeats a key, so
    // "left,RIGHT*3,Enter" becomes five keys. --dump-variables takes no value, and the single
    // operand is the program path.
    const CRunOptions options = CRunOptions::Parse(
        {"--command-line", "-newgame", "--keys", "left,RIGHT*3,Enter", "--data-dir", "data", "--save-dir", "Spielstände",
         "--dump-variables", "--screen", "s.png", "--screen-raw", "s.raw", "--audio", "a.wav", "--breakpoint", "12",
         "--seed", "42", "game.bas"});
    EXPECT_EQ(options.mProgramPath, "game.bas");
    EXPECT_EQ(options.mCommandLine, "-newgame");
    const std::vector<EKey> keys = {EKey::Left, EKey::Right, EKey::Right, EKey::Right, EKey::Enter};
    EXPECT_EQ(options.mKeys, keys);
    EXPECT_EQ(options.mDataDirectory, "data");
    // UTF-8 on every system, whatever the narrow encoding of paths there.
    const std::u8string saveDirectory = options.mSaveDirectory.u8string();
    EXPECT_EQ(std::string(saveDirectory.begin(), saveDirectory.end()), "Spielstände");
    EXPECT_TRUE(options.mDumpVariables);
    EXPECT_EQ(options.mScreenPng, "s.png");
    EXPECT_EQ(options.mScreenRaw, "s.raw");
    EXPECT_EQ(options.mAudioWav, "a.wav");
    EXPECT_EQ(options.mBreakpoints, std::vector<std::int32_t>{12});
    EXPECT_EQ(options.mSeed, 42u);
}

TEST(RunOptionsTest, HelpAndVersionNeedNoProgramAndEndTheReading)
{
    using ERequest = Util::CUsageText::ERequest;
    EXPECT_EQ(CRunOptions::Parse({"--help"}).mRequest, ERequest::Help);
    EXPECT_EQ(CRunOptions::Parse({"--version"}).mRequest, ERequest::Version);
    // Options are read left to right and a request stops the reading, so --verbose after --help is
    // never examined; placed before --help it throws first.
    EXPECT_EQ(CRunOptions::Parse({"--seed", "1", "--help", "--verbose"}).mRequest, ERequest::Help);
    EXPECT_EQ(CRunOptions::Parse({"game.bas"}).mRequest, ERequest::None);
    EXPECT_THROW(CRunOptions::Parse({"--verbose", "--help"}), CUsageError);
}

TEST(RunOptionsTest, RefusesWhatItCannotFollow)
{
    // Refused in order: no program; an option that is not accepted; an unknown key name; a repeat
    // count of zero or one that is not a number; breakpoint 0; a negative seed; --keys as the last
    // argument with no value; two operands.
    const std::vector<std::vector<std::string>> commandLines = {
        {},
        {"--verbose", "game.bas"},
        {"--keys", "Space", "game.bas"},
        {"--keys", "Up*0", "game.bas"},
        {"--keys", "Up*x", "game.bas"},
        {"--breakpoint", "0", "game.bas"},
        {"--seed", "-1", "game.bas"},
        {"game.bas", "--keys"},
        {"one.bas", "two.bas"},
    };
    for (const auto& commandLine : commandLines)
    {
        // PrintToString names the command line that was wrongly accepted.
        EXPECT_THROW(CRunOptions::Parse(commandLine), CUsageError) << ::testing::PrintToString(commandLine);
    }
}

} // namespace
} // namespace QBRun
