#include "engine/Kestrel/DescribeFailure.h"
#include "engine/Kestrel/IEngine.h"
#include "engine/Kestrel/ShowErrorBox.h"
#include "game/Game/CController.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

namespace
{

constexpr const char* Title = "Brindlemoor";

} // namespace

// The process command line has one option, --mute (no sound in this run); the
// program's own command line comes from the title menu (a new game or a save slot).
int main(int aArgc, char** aArgv)
{
    const bool mute =
        std::any_of(aArgv + 1, aArgv + aArgc,
                    [](const char* aArgument) { return std::string_view(aArgument) == "--mute"; });
    try
    {
        const std::unique_ptr<Kestrel::IEngine> engine =
            Kestrel::CreateEngine(Title, std::make_unique<Game::CController>(mute));
        return engine->Run() ? 0 : 1;
    }
    catch (...)
    {
        Kestrel::ShowErrorBox(Title, "Fatal error: " + Kestrel::DescribeFailure(std::current_exception()));
        return 1;
    }
}
