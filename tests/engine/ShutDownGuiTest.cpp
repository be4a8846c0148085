// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include "engine/Kestrel/ICoreModule.h"

#include <epoxy/glx.h>

#include <sstream>
#include <stdexcept>

namespace EngineTests
{
namespace
{

// The lines of aLog that end in one of aEndings, by their ending, in log order.
std::vector<std::string> LinesEndingIn(const std::string& aLog, const std::vector<std::string>& aEndings)
{
    std::vector<std::string> found;
    std::istringstream lines(aLog);
    for (std::string line; std::getline(lines, line);)
    {
        for (const std::string& ending : aEndings)
        {
            if (line.ends_with(ending))
            {
                found.push_back(ending);
            }
        }
    }
    return found;
}

// The controller goes first, while the modules and the OpenGL context still
// serve it; then the modules, core, font, shader, texture; the context last.
// The order holds as well when the controller failed long before and the user
// closed the window afterwards.
TEST(ShutDown, TheControllerThenTheModulesInTheirOrderThenTheContext)
{
    const std::vector<std::string> order{"controller destroyed with its context current",
                                         "Core module destroyed",
                                         "Font module destroyed",
                                         "Shader module destroyed",
                                         "Texture module destroyed",
                                         "OpenGL context deleted"};
    for (const std::string failing : {"", "Initialise", "OnFrame"})
    {
        SCOPED_TRACE(failing.empty() ? "a sound controller" : failing + " failing");
        const auto log = std::make_shared<CEventLog>();
        Kestrel::IKestrel* kestrel = nullptr;
        CTestController::SHooks hooks;
        hooks.mInitialise = [&](Kestrel::IKestrel& aKestrel) {
            kestrel = &aKestrel;
            if (failing == "Initialise")
            {
                throw std::runtime_error("initialise failed");
            }
        };
        hooks.mOnFrame = [&] {
            if (failing == "OnFrame")
            {
                throw std::runtime_error("frame failed");
            }
        };
        hooks.mDestroyed = [&] {
            kestrel->Core().Log(glXGetCurrentContext() != nullptr ? order.front()
                                                                   : "controller destroyed without a context");
        };
        const std::string standardError = RunEngine(log, std::move(hooks), [&](CXDriver&, Window) {
            ASSERT_TRUE(log->WaitFor(failing.empty() ? "OnFrame" : "destroyed"));
        });
        EXPECT_EQ(LinesEndingIn(standardError, order), order) << standardError;
    }
}

} // namespace
} // namespace EngineTests
