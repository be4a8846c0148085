#include "engine/Engine/CEngine.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Core/ScreenshotFileName.h"
#include "engine/Platform/ImageFiles.h"
#include "util/Contracts.h"

#include <epoxy/gl.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace Kestrel
{

std::unique_ptr<IEngine> CreateEngine(const std::string& aTitle, std::unique_ptr<IController> aController)
{
    return std::make_unique<Engine::CEngine>(aTitle, std::move(aController));
}

} // namespace Kestrel

namespace Engine
{

namespace
{

constexpr int FramePeriod = 20;
constexpr int OpenGLVersion = 31;
constexpr const char* ScreenshotFolder = "Screenshots";

// Destroys a module that was created and says so in the log: the trace of the
// shut-down shows how far an exit that hangs or crashes in a driver got.
template <typename TModule>
void DestroyModule(std::unique_ptr<TModule>& aModule, const char* aName, Kestrel::ILogger& aLogger)
{
    if (aModule)
    {
        aModule.reset();
        aLogger.Log(std::string(aName) + " module destroyed");
    }
}

} // namespace

CEngine::CEngine(std::string aTitle, std::unique_ptr<Kestrel::IController> aController)
    : mTitle(std::move(aTitle)), mControllerWrapper(std::make_unique<CControllerWrapper>(*this, std::move(aController)))
{
}

CEngine::~CEngine()
{
    // Normally Run has shut everything down; this covers a fatal error that left
    // Run half-way, so that the controller still goes before the context.
    if (!mControllerWrapper)
    {
        return;
    }
    try
    {
        if (mTimerStarted)
        {
            StopTimer();
        }
        Uninitialise();
    }
    catch (...)
    {
        // Already on the way out of a failure; the first one is what is reported.
    }
}

bool CEngine::Run()
{
    if (!Initialise())
    {
        Uninitialise();
        return false;
    }
    for (;;)
    {
        const int position = mSession->Wait();
        Kestrel::Check(position >= 0 && position <= mSession->TimerCount(), "the wait returned no position");
        if (position == 0)
        {
            OnFrameTimer();
        }
        else if (position < mSession->TimerCount())
        {
            OnTimer(position);
        }
        else if (!OnMessages())
        {
            Uninitialise();
            return true;
        }
    }
}

bool CEngine::Initialise()
{
    // Before anything starts a thread of its own.
    mSession = Platform::CreateSession(mTitle, mFileSystem.GetDataFilePath(Platform::WindowIconFileName));
    mFrameTimer = mSession->AddTimer();
    mConsoleWindow = mSession->CreateConsoleWindow();

    // Without options there is no window to show anything in, and nothing the
    // user could close: the failure is logged and the run ends.
    if (!mControllerWrapper->GetOptions(mControllerOptions))
    {
        ControllerError();
        return false;
    }
    if (!mControllerOptions->LocalDirectoryName().empty())
    {
        mFileSystem.SetLocalDirectoryName(mControllerOptions->LocalDirectoryName());
    }
    LoadSettings();

    const Platform::SScreenArea monitor = mSession->CurrentMonitor();
    mMainWindow = mSession->CreateMainWindow(*this, mControllerOptions->DisplayXSize(),
                                             mControllerOptions->DisplayYSize(), mControllerOptions->PixelScale(),
                                             RememberedWindowState(monitor), monitor);
    mConsoleWindow->Show();

    mRenderingContext = mMainWindow->CreateRenderingContext(OpenGLVersion);
    if (!mRenderingContext)
    {
        mMainWindow->ShowError("Failed to initialise OpenGL 3.1");
        return false;
    }
    mMainWindow->StartCapturingFrames();

    mCoreModule = std::make_unique<Core::CCoreModule>(*mMainWindow, *this, *this, mFileSystem, *this);
    mFontModule = std::make_unique<Fonts::CFontModule>(mFileSystem);
    mInputModule = std::make_unique<CInputModule>(*this);
    mMainWindow->SetInputHandler(mInputModule.get());
    mTextureModule = std::make_unique<Textures::CTextureModule>(mFileSystem);
    mShaderModule = std::make_unique<Shaders::CShaderModule>(*mMainWindow, mFileSystem, *this);
    mAudioModule = std::make_unique<Audio::CAudioModule>(*this, *this);
    mKestrel = std::make_unique<CKestrel>(*mCoreModule, *mFontModule, *mShaderModule, *mTextureModule,
                                          *mAudioModule);

    if (!mControllerWrapper->Initialise(*mKestrel))
    {
        ControllerError();
    }
    return true;
}

void CEngine::Uninitialise()
{
    Kestrel::Check(!mTimerStarted, "Uninitialise() while the frame timer runs");
    mControllerWrapper->Uninitialise();
    mControllerWrapper.reset();
    KeepSettings();
    if (mMainWindow)
    {
        mMainWindow->HandOverClipboard();
    }
    // The modules release their OpenGL objects while the context is current.
    mKestrel.reset();
    DestroyModule(mAudioModule, "Audio", *this);
    DestroyModule(mCoreModule, "Core", *this);
    DestroyModule(mFontModule, "Font", *this);
    DestroyModule(mShaderModule, "Shader", *this);
    DestroyModule(mTextureModule, "Texture", *this);
    if (mMainWindow)
    {
        mMainWindow->SetInputHandler(nullptr);
        mMainWindow->StopCapturingFrames();
    }
    mInputModule.reset();
    if (mRenderingContext)
    {
        mRenderingContext.reset();
        Log("OpenGL context deleted");
    }
    mFrameTimer.reset();
    mTimers.clear();
}

void CEngine::OnQuit()
{
    if (mTimerStarted)
    {
        StopTimer();
    }
}

void CEngine::Quit()
{
    mMainWindow->Close();
}

void CEngine::Log(const std::string& aMessage)
{
    if (mConsoleWindow)
    {
        mConsoleWindow->Log(aMessage);
    }
    else
    {
        // Before the console exists (or without a display) the line still goes
        // where the console would also have written it.
        std::cerr << aMessage << std::endl;
    }
}

void CEngine::StartTimer()
{
    Kestrel::Check(!mTimerStarted, "StartTimer() while the frame timer runs");
    // The first frame comes at once.
    mFrameTimer->Arm(1, FramePeriod);
    mTimerStarted = true;
}

void CEngine::StopTimer()
{
    Kestrel::Check(mTimerStarted, "StopTimer() while the frame timer is stopped");
    mFrameTimer->Disarm();
    mTimerStarted = false;
}

CTimer& CEngine::RegisterTimer(std::unique_ptr<CTimer> aTimer)
{
    Util::Require(mSession != nullptr, "timers are registered once the engine has started");
    SRegisteredTimer& entry = mTimers.emplace_back(SRegisteredTimer{mSession->AddTimer(), std::move(aTimer)});
    return *entry.mTimer;
}

void CEngine::TimerStart(CTimer& aTimer, int aPeriod)
{
    TimerHandle(aTimer).Arm(aPeriod * 1'000'000LL, aPeriod);
}

void CEngine::TimerStop(CTimer& aTimer)
{
    TimerHandle(aTimer).Disarm();
}

Platform::IWaitableTimer& CEngine::TimerHandle(const CTimer& aTimer)
{
    for (SRegisteredTimer& entry : mTimers)
    {
        if (entry.mTimer.get() == &aTimer)
        {
            return *entry.mHandle;
        }
    }
    throw Kestrel::CFatalError("a timer that was never registered");
}

bool CEngine::OnPaint()
{
    if (mControllerWrapper->IsError() || mTimerStarted)
    {
        return false;
    }
    DrawFrame();
    return true;
}

bool CEngine::OnMessages()
{
    if (const std::optional<std::string> request = mSession->TakeEndRequest())
    {
        Log(*request + " received: quitting");
        if (mMainWindow)
        {
            Quit();
        }
        else
        {
            mSession->PostQuit();
        }
    }
    const bool dispatched = mSession->DispatchMessages();
    // Settings are kept as soon as they change: a session that ends without a
    // shut-down (the display lost, the process killed) keeps them too.
    KeepSettings();
    return dispatched;
}

void CEngine::KeepSettings()
{
    if (mMainWindow)
    {
        CWindowSettings::Store(mSettings, mMainWindow->State());
    }
    SaveSettings();
}

void CEngine::OnFrameTimer()
{
    mFrameTimer->TakeExpiries();
    if (!mControllerWrapper->IsError())
    {
        DrawFrame();
    }
}

void CEngine::DrawFrame()
{
    mMainWindow->BeginFrame();
    if (!mControllerWrapper->OnFrame())
    {
        ControllerError();
        return;
    }
    mMainWindow->SwapBuffers();
    Kestrel::Check(glGetError() == GL_NO_ERROR, "OpenGL error after a frame");
}

void CEngine::OnTimer(int aPosition)
{
    SRegisteredTimer& entry = mTimers.at(static_cast<std::size_t>(aPosition - 1));
    entry.mHandle->TakeExpiries();
    // A tick that was pending when the timer was stopped is dropped here.
    if (!entry.mTimer->Started() || mControllerWrapper->IsError())
    {
        return;
    }
    // The callback may register more timers, which moves the entries.
    CTimer* timer = entry.mTimer.get();
    if (!mControllerWrapper->OnTimer([timer] { timer->OnTick(); }))
    {
        ControllerError();
    }
}

void CEngine::ShowLog()
{
    mConsoleWindow->BringToFront();
}

bool CEngine::OnKeyDown(Kestrel::EKey aKey)
{
    if (mControllerWrapper->IsError())
    {
        return true;
    }
    if (!mControllerWrapper->OnKeyDown(aKey))
    {
        ControllerError();
        return false;
    }
    return true;
}

bool CEngine::OnKeyUp(Kestrel::EKey aKey)
{
    if (mControllerWrapper->IsError())
    {
        return true;
    }
    if (!mControllerWrapper->OnKeyUp(aKey))
    {
        ControllerError();
        return false;
    }
    return true;
}

CWindowSettings::SState CEngine::RememberedWindowState(const Platform::SScreenArea& aMonitor) const
{
    const Kestrel::CControllerOptions& options = *mControllerOptions;
    const CWindowSettings::SState natural{options.DisplayXSize(), options.DisplayYSize()};
    const CWindowSettings::SState smallest{options.DisplayXSize() / options.PixelScale() / 2,
                                           options.DisplayYSize() / options.PixelScale() / 2};
    // A size larger than the monitor (a smaller monitor since) is not kept.
    const CWindowSettings::SState largest{aMonitor.mXSize, aMonitor.mYSize};
    return CWindowSettings::Read(mSettings, natural, smallest, largest);
}

void CEngine::SaveScreenshot(const Platform::SPicture& aPicture)
{
    // As with the settings: files go only into a directory of the controller's own.
    if (mControllerOptions->LocalDirectoryName().empty())
    {
        return;
    }
    try
    {
        const std::filesystem::path folder =
            std::filesystem::path(mFileSystem.GetLocalDirectoryPath()) / ScreenshotFolder;
        std::filesystem::create_directories(folder);
        const std::time_t now = std::time(nullptr);
        std::tm localTime{};
        localtime_r(&now, &localTime);
        std::filesystem::path path;
        for (int number = 1; path.empty() || std::filesystem::exists(path); ++number)
        {
            path = folder / Core::ScreenshotFileName(mTitle, localTime, number);
        }
        const std::vector<std::uint8_t> png = Platform::MakePngFile(aPicture);
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        file.close();
        if (!file)
        {
            // A part of a picture (on a full disk, nothing at all) is no screenshot.
            const std::string reason = std::strerror(errno);
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            throw std::runtime_error("cannot write " + path.string() + " (" + reason + "); the file was removed");
        }
        Log("Screenshot saved to " + path.string());
    }
    catch (const std::exception& aFailure)
    {
        Log(std::string("Failed to save the screenshot: ") + aFailure.what());
    }
}

std::string CEngine::SettingsPath()
{
    // Without a directory of its own, a controller's settings would land among
    // every other program's files in the user's data folder.
    if (!mControllerOptions || mControllerOptions->LocalDirectoryName().empty())
    {
        return {};
    }
    try
    {
        return mFileSystem.GetLocalFilePath(Core::CSettings::FileName);
    }
    catch (const std::exception& aFailure)
    {
        Log(std::string("Settings are not kept: ") + aFailure.what());
        return {};
    }
}

void CEngine::LoadSettings()
{
    mSettingsPath = SettingsPath();
    if (mSettingsPath.empty())
    {
        return;
    }
    mSettings = Core::CSettings::Load(mSettingsPath);
    if (!mSettings.LoadFailure().empty())
    {
        // Something the player put there, or a fault of the disk: the game still
        // starts, with its defaults, and leaves that file alone.
        Log("The settings file " + mSettingsPath + " cannot be read (" + mSettings.LoadFailure() +
            "): starting with the default settings, which will not be kept");
    }
}

void CEngine::SaveSettings()
{
    if (mSettingsPath.empty() || !mSettings.Changed())
    {
        return;
    }
    const std::string failure = mSettings.Save(mSettingsPath);
    // Tried again after every later batch of messages: said once until it changes.
    if (!failure.empty() && failure != mSettingsWriteFailure)
    {
        Log("Failed to write the settings file " + mSettingsPath + " (" + failure + ")");
    }
    mSettingsWriteFailure = failure;
}

void CEngine::ControllerError()
{
    if (mTimerStarted)
    {
        StopTimer();
    }
    // No tick can reach a controller any more: waking up for one would be waste.
    for (SRegisteredTimer& entry : mTimers)
    {
        entry.mHandle->Disarm();
    }
    mConsoleWindow->BringToFront();
}

} // namespace Engine
