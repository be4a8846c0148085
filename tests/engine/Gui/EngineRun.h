#pragma once

#include "tests/engine/Gui/CEventLog.h"
#include "tests/engine/Gui/CTestController.h"
#include "tests/engine/Gui/CXDriver.h"

#include <functional>
#include <memory>
#include <string>

namespace EngineTests
{

inline constexpr const char* TestTitle = "Kestrel engine test";

// What a run left behind: the controller's calls and everything logged.
struct SEngineRun
{
    std::shared_ptr<CEventLog> mLog;
    std::string mStandardError;
};

// Runs the real engine with a test controller on this thread while aDrive plays
// the user from another thread with its own X connection. When aDrive returns,
// the window is closed if it still stands, which ends the run.
SEngineRun RunEngine(CTestController::SHooks aHooks,
                     const std::function<void(CXDriver& aDriver, CEventLog& aLog, Window aWindow)>& aDrive);

} // namespace EngineTests
