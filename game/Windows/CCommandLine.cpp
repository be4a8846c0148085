/*
 * Reads the process arguments in order, accepting only --mute besides the requests that CUsageText
 * recognises, and keeps the usage text in a function-local static built on first use.
 */
#include "game/Windows/CCommandLine.h"

namespace Windows
{

CCommandLine CCommandLine::Parse(const std::vector<std::string>& aArguments)
{
    CCommandLine commandLine;
    for (const std::string& argument : aArguments)
    {
        // A request ends parsing at once, so arguments after it are not checked.
        commandLine.mRequest = Util::CUsageText::Request(argument);
        if (commandLine.mRequest != Util::CUsageText::ERequest::None)
        {
            return commandLine;
        }
        // --mute may repeat; each repeat just sets the flag again.
        if (argument != "--mute")
        {
            throw CUsageError("brindlemoor: unknown argument " + argument);
        }
        commandLine.mMute = true;
    }
    return commandLine;
}

const Util::CUsageText& CCommandLine::UsageText()
{
    static const Util::CUsageText text(
        "brindlemoor", "",
        "A short role-playing game on a haunted moor; it opens a window with its title menu.",
        {
            {"--mute", "", "start without sound, until M turns it on"},
            {"--help", "", "print this help and exit"},
            {"--version", "", "print the version and exit"},
        },
        "");
    return text;
}

} // namespace Windows
