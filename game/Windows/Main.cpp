#include "engine/Kestrel/DescribeFailure.h"
#include "engine/Kestrel/IEngine.h"
#include "engine/Kestrel/ShowErrorBox.h"
#include "game/Game/CController.h"
#include "game/Windows/CCommandLine.h"

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* Title = "Brindlemoor";

} // namespace

// A wrong argument is told on standard error with the synopsis (exit status 64, as for
// qbrun); --help and --version print to standard output and start nothing.
int main(int aArgc, char** aArgv)
{
    Windows::CCommandLine commandLine;
    try
    {
        commandLine = Windows::CCommandLine::Parse(std::vector<std::string>(aArgv + 1, aArgv + aArgc));
    }
    catch (const Windows::CCommandLine::CUsageError& error)
    {
        std::cerr << error.what() << '\n' << Windows::CCommandLine::UsageText().Synopsis() << '\n';
        return 64;
    }
    if (commandLine.mRequest != Util::CUsageText::ERequest::None)
    {
        Windows::CCommandLine::UsageText().Answer(commandLine.mRequest, std::cout);
        return 0;
    }
    try
    {
        const std::unique_ptr<Kestrel::IEngine> engine =
            Kestrel::CreateEngine(Title, std::make_unique<Game::CController>(commandLine.mMute));
        return engine->Run() ? 0 : 1;
    }
    catch (...)
    {
        Kestrel::ShowErrorBox(Title, "Fatal error: " + Kestrel::DescribeFailure(std::current_exception()));
        return 1;
    }
}
