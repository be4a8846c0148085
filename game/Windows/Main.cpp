#include "engine/Kestrel/DescribeFailure.h"
#include "engine/Kestrel/IEngine.h"
#include "engine/Kestrel/ShowErrorBox.h"
#include "game/Game/CController.h"

#include <exception>
#include <memory>

namespace
{

constexpr const char* Title = "Brindlemoor";

} // namespace

// The process command line is ignored: the program's own command line comes from
// the title menu (a new game or a save slot).
int main()
{
    try
    {
        const std::unique_ptr<Kestrel::IEngine> engine =
            Kestrel::CreateEngine(Title, std::make_unique<Game::CController>());
        engine->Run();
        return 0;
    }
    catch (...)
    {
        Kestrel::ShowErrorBox(Title, "Fatal error: " + Kestrel::DescribeFailure(std::current_exception()));
        return 1;
    }
}
