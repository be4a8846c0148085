/*
 * Runs the engine on the calling thread while a second thread, with its own X connection, finds
 * the test window, drives it and closes it if still shown. Stderr is captured around the whole run
 * and returned.
 */
#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include "engine/Kestrel/IEngine.h"

#include <thread>

namespace EngineTests
{

std::string RunEngine(const std::shared_ptr<CEventLog>& aLog, CTestController::SHooks aHooks,
                      const std::function<void(CXDriver& aDriver, Window aWindow)>& aDrive,
                      std::chrono::milliseconds aWindowTimeout)
{
    // Two threads talk to the server, each over its own connection.
    static const bool threadsReady = XInitThreads() != 0;
    EXPECT_TRUE(threadsReady);

    testing::internal::CaptureStderr();
    // The lambda captures aLog, aDrive and aWindowTimeout by reference, so the thread is joined on
    // every way out of this function, including the rethrow below.
    std::thread driver([&] {
        CXDriver xDriver;
        const Window window = xDriver.FindWindow(TestTitle, aWindowTimeout);
        if (window != None)
        {
            aDrive(xDriver, window);
            if (xDriver.IsShown(window))
            {
                xDriver.RequestClose(window);
            }
        }
        aLog->Append(window != None ? "driver done" : "driver found no window");
    });
    try
    {
        Kestrel::CreateEngine(TestTitle, std::make_unique<CTestController>(aLog, std::move(aHooks)))->Run();
    }
    catch (...)
    {
        // Ends the capture before rethrowing, so stderr is not left captured when the exception
        // propagates.
        testing::internal::GetCapturedStderr();
        driver.join();
        throw;
    }
    std::string standardError = testing::internal::GetCapturedStderr();
    driver.join();
    return standardError;
}

} // namespace EngineTests
