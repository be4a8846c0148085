/*
 * Checks that the command line parser turns known long options into a help or version request and
 * a mute flag, and throws its usage error for anything else.
 */
#include "game/Windows/CCommandLine.h"

#include <gtest/gtest.h>

namespace Windows
{
namespace
{

TEST(CommandLineTest, ReadsTheGamesOptions)
{
    using ERequest = Util::CUsageText::ERequest;
    struct SCase
    {
        std::vector<std::string> mArguments;
        ERequest mRequest;
        bool mMute;
    };
    // The third case expects --help to win while --mute still sets its flag, with the later
    // unknown option not reported.
    const SCase cases[] = {
        {{}, ERequest::None, false},
        {{"--mute"}, ERequest::None, true},
        {{"--mute", "--help", "--unknown"}, ERequest::Help, true},
        {{"--version"}, ERequest::Version, false},
    };
    for (const SCase& test : cases)
    {
        const CCommandLine commandLine = CCommandLine::Parse(test.mArguments);
        const std::string name = ::testing::PrintToString(test.mArguments);
        EXPECT_EQ(commandLine.mRequest, test.mRequest) << name;
        EXPECT_EQ(commandLine.mMute, test.mMute) << name;
    }
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnow)
{
    // Single-dash forms and bare file names count as unknown, and one unknown option among known
    // ones is enough to throw.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--mute", "--fullscreen"}, {"-newgame"}, {"save0.sav"}, {"-h"}})
    {
        EXPECT_THROW(CCommandLine::Parse(arguments), CCommandLine::CUsageError) << ::testing::PrintToString(arguments);
    }
}

} // namespace
} // namespace Windows
