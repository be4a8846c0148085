#include <gtest/gtest.h>

#include "tests/engine/Gui/EngineRun.h"

#include "engine/Kestrel/IEngine.h"

#include <thread>

namespace EngineTests
{

SEngineRun RunEngine(CTestController::SHooks aHooks,
                     const std::function<void(CXDriver& aDriver, CEventLog& aLog, Window aWindow)>& aDrive)
{
    // Two threads talk to the server, each over its own connection.
    static const bool threadsReady = XInitThreads() != 0;
    EXPECT_TRUE(threadsReady);

    SEngineRun run{std::make_shared<CEventLog>(), {}};
    testing::internal::CaptureStderr();
    std::thread driver([&] {
        CXDriver xDriver;
        const Window window = xDriver.FindWindow(TestTitle);
        if (window != None)
        {
            aDrive(xDriver, *run.mLog, window);
            if (xDriver.IsShown(window))
            {
                xDriver.RequestClose(window);
            }
        }
        run.mLog->Append(window != None ? "driver done" : "driver found no window");
    });
    try
    {
        Kestrel::CreateEngine(TestTitle, std::make_unique<CTestController>(run.mLog, std::move(aHooks)))->Run();
    }
    catch (...)
    {
        run.mStandardError = testing::internal::GetCapturedStderr();
        driver.join();
        throw;
    }
    run.mStandardError = testing::internal::GetCapturedStderr();
    driver.join();
    return run;
}

} // namespace EngineTests
