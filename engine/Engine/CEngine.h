#pragma once

#include "engine/Audio/CAudioModule.h"
#include "engine/Core/CCoreModule.h"
#include "engine/Core/CFileSystem.h"
#include "engine/Core/CSettings.h"
#include "engine/Engine/CControllerWrapper.h"
#include "engine/Engine/CInputModule.h"
#include "engine/Engine/CKestrel.h"
#include "engine/Engine/CTimer.h"
#include "engine/Engine/CWindowSettings.h"
#include "engine/Engine/IEngineControl.h"
#include "engine/Engine/IKeyEvents.h"
#include "engine/Fonts/CFontModule.h"
#include "engine/Kestrel/IEngine.h"
#include "engine/Kestrel/ILogger.h"
#include "engine/Kestrel/ITimerFactory.h"
#include "engine/Platform/ISession.h"
#include "engine/Platform/SPicture.h"
#include "engine/Shaders/CShaderModule.h"
#include "engine/Textures/CTextureModule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

// The host of one controller: it owns the windows, the OpenGL context, the
// modules and the timers, and drives the controller with frames, keys and timer
// ticks from one blocking wait. Everything runs on the thread that calls Run.
class CEngine : public Kestrel::IEngine,
                public Kestrel::ILogger,
                public Kestrel::ITimerFactory,
                public IEngineControl,
                public IKeyEvents,
                public Platform::IWindowOwner
{
public:
    CEngine(std::string aTitle, std::unique_ptr<Kestrel::IController> aController);
    ~CEngine() override;
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;

    const std::string& Title() const { return mTitle; }
    bool Run() override;
    // The main window is gone: continuous frames stop.
    void OnQuit() override;
    void Quit() override;
    Kestrel::ISettings& Settings() override { return mSettings; }
    void Log(const std::string& aMessage) override;
    void StartTimer() override;
    void StopTimer();
    CTimer& RegisterTimer(std::unique_ptr<CTimer> aTimer) override;
    void TimerStart(CTimer& aTimer, int aPeriod) override;
    void TimerStop(CTimer& aTimer) override;
    // A paint request of the main window: draws and presents a frame when frames
    // are drawn on demand and the controller is sound; returns whether it did.
    bool OnPaint() override;
    // The log window in front, also when the player has closed it.
    void ShowLog() override;
    bool OnKeyDown(Kestrel::EKey aKey) override;
    bool OnKeyUp(Kestrel::EKey aKey) override;
    // F12: the picture as a PNG file in the "Screenshots" folder of the local
    // directory, its path logged (when the controller names a local directory).
    // A failure is logged and changes nothing else.
    void SaveScreenshot(const Platform::SPicture& aPicture) override;

private:
    // A controller timer and the system's timer behind it.
    struct SRegisteredTimer
    {
        std::unique_ptr<Platform::IWaitableTimer> mHandle;
        std::unique_ptr<CTimer> mTimer;
    };

    // Start-up; false when the run cannot go on (no OpenGL 3.1, no options).
    bool Initialise();
    // Shut-down: the controller, then the modules while the context exists,
    // then the context.
    void Uninitialise();
    // Messages, signals first; false when the loop meets the quit message.
    bool OnMessages();
    void OnFrameTimer();
    void OnTimer(int aPosition);
    // Draws one frame through the controller and presents it.
    void DrawFrame();
    Platform::IWaitableTimer& TimerHandle(const CTimer& aTimer);
    // The controller failed: frames stop, the log comes to the front.
    void ControllerError();
    // The settings file's path; empty when the controller names no local
    // directory or it cannot be had.
    std::string SettingsPath();
    // The main window's size and states as the player left them, for a window
    // on aMonitor.
    CWindowSettings::SState RememberedWindowState(const Platform::SScreenArea& aMonitor) const;
    void LoadSettings();
    void SaveSettings();
    // Stores the main window's state among the settings and writes them if anything changed.
    void KeepSettings();

    std::string mTitle;
    // Where data and local files live.
    Core::CFileSystem mFileSystem;
    // The player's settings; empty when the settings file cannot be read.
    Core::CSettings mSettings;
    std::string mSettingsPath;         // where the settings are kept; empty when nowhere
    std::string mSettingsWriteFailure; // why the last write failed, once logged
    // Guards every call into the controller; dropped at shut-down.
    std::unique_ptr<CControllerWrapper> mControllerWrapper;
    std::optional<Kestrel::CControllerOptions> mControllerOptions;
    // The window system's message queue, the engine's wait and the requests to
    // end the session (which end the run like Quit).
    std::unique_ptr<Platform::ISession> mSession;
    // Continuous frames every 20 ms; position 0 of the wait.
    std::unique_ptr<Platform::IWaitableTimer> mFrameTimer;
    bool mTimerStarted = false;
    // The controller's timers in registration order: positions 1 on of the wait.
    std::vector<SRegisteredTimer> mTimers;
    // The log, shown from the main window's creation on.
    std::unique_ptr<Platform::IConsoleWindow> mConsoleWindow;
    std::unique_ptr<Platform::IMainWindow> mMainWindow;
    // The OpenGL context; null when none was made.
    std::unique_ptr<Platform::IRenderingContext> mRenderingContext;
    std::unique_ptr<Core::CCoreModule> mCoreModule;
    std::unique_ptr<Fonts::CFontModule> mFontModule;
    std::unique_ptr<CInputModule> mInputModule;
    std::unique_ptr<Textures::CTextureModule> mTextureModule;
    std::unique_ptr<Shaders::CShaderModule> mShaderModule;
    std::unique_ptr<Audio::CAudioModule> mAudioModule;
    std::unique_ptr<CKestrel> mKestrel;
};

} // namespace Engine
