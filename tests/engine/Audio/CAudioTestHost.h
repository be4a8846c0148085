#pragma once

#include "engine/Audio/CAudioModule.h"
#include "engine/Engine/CTimer.h"
#include "tests/engine/CRecordingLogger.h"
#include "tests/engine/CTemporaryDirectory.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// What an audio module needs around it in a test: a log, timers that never fire by
// themselves, and OpenAL Soft told through its configuration file which driver to use.
// OpenAL reads that file once per process, so each test program chooses one driver, and
// the configuration and what it writes stay in one directory for the whole process.
class CAudioTestHost : public Kestrel::ITimerFactory
{
  public:
    // aConfiguration: the lines of OpenAL Soft's configuration; "%DIR%" stands for the
    // process's temporary directory.
    explicit CAudioTestHost(std::string aConfiguration)
    {
        for (std::size_t at = aConfiguration.find("%DIR%"); at != std::string::npos;
             at = aConfiguration.find("%DIR%"))
        {
            aConfiguration.replace(at, 5, Directory().string());
        }
        ::setenv("ALSOFT_CONF", ProcessDirectory().WriteFile("alsoft.conf", aConfiguration).c_str(), 1);
    }

    Engine::CTimer& RegisterTimer(std::unique_ptr<Engine::CTimer> aTimer) override
    {
        return *mTimers.emplace_back(std::move(aTimer));
    }
    void TimerStart(Engine::CTimer&, int aPeriod) override { mStartedPeriods.push_back(aPeriod); }
    void TimerStop(Engine::CTimer&) override {}

    const std::filesystem::path& Directory() const { return ProcessDirectory().Path(); }

    CRecordingLogger mLogger;
    std::vector<std::unique_ptr<Engine::CTimer>> mTimers;
    std::vector<int> mStartedPeriods;

  private:
    static CTemporaryDirectory& ProcessDirectory()
    {
        static CTemporaryDirectory directory;
        return directory;
    }
};
