#pragma once

#include "engine/Core/CDateTimeFormatter.h"
#include "engine/Core/IFileSystem.h"
#include "engine/Engine/IEngineControl.h"
#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IDisplay.h"
#include "engine/Kestrel/ILogger.h"
#include "engine/Kestrel/ITimerFactory.h"

namespace Core
{

// The controller's general services. Most operations forward to the engine, the
// main window or the log; the file operations add the error reporting.
class CCoreModule : public Kestrel::ICoreModule
{
public:
    CCoreModule(Kestrel::IDisplay& aDisplay, Engine::IEngineControl& aEngine,
                Kestrel::ITimerFactory& aTimerFactory, IFileSystem& aFileSystem, Kestrel::ILogger& aLogger);

    std::unique_ptr<Util::IByteStream> OpenDataFile(const std::string& aFileName) override;
    std::unique_ptr<Util::CWholeFileStream> OpenLocalFile(const std::string& aFileName) override;
    void CloseFile(std::unique_ptr<Util::IByteStream> aStream) override;
    std::unordered_map<std::string, Kestrel::SFileEntry> GetLocalFiles() override;
    void Log(const std::string& aMessage) override;
    void Redraw() override;
    void GetDisplaySize(std::int32_t& aXSize, std::int32_t& aYSize) override;
    void StartTimer() override;
    Kestrel::ITimer& CreateTimer(std::function<void()> aCallback) override;
    std::string FormatDateTime(std::chrono::system_clock::time_point aTime) override;
    void Quit() override;
    Kestrel::ISettings& Settings() override;

private:
    Kestrel::IDisplay& mDisplay;           // redraw requests
    Engine::IEngineControl& mEngine;       // frame timer and the end of the run
    Kestrel::ITimerFactory& mTimerFactory; // owner of the controller's timers
    IFileSystem& mFileSystem;              // where data and local files live
    Kestrel::ILogger& mLogger;             // the console
    CDateTimeFormatter mDateTimeFormatter; // the user's date and time formats
};

} // namespace Core
