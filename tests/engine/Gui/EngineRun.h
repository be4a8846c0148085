#pragma once

#include "tests/engine/Gui/CEventLog.h"
#include "tests/engine/Gui/CTestController.h"
#include "tests/engine/Gui/CXDriver.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace EngineTests
{

inline constexpr const char* TestTitle = "Kestrel engine test";

// Runs the real engine with a test controller on this thread while aDrive plays
// the user from another thread with its own X connection. The controller records
// its calls in aLog (where hooks may add more). When aDrive returns, the window is
// closed if it still stands, which ends the run. Returns what went to stderr:
// every log line.
// aWindowTimeout bounds the wait for the window to appear (aDrive is not
// called when it does not).
std::string RunEngine(const std::shared_ptr<CEventLog>& aLog, CTestController::SHooks aHooks,
                      const std::function<void(CXDriver& aDriver, Window aWindow)>& aDrive,
                      std::chrono::milliseconds aWindowTimeout = std::chrono::seconds(10));

} // namespace EngineTests
