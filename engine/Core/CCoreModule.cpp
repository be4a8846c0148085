/*
 * Provides the controller's core services over the display, engine control, timer factory, file
 * system and logger it is given. A missing data file is logged and thrown as a CKestrelException.
 * Local files open as whole-file streams that CloseFile commits, and their read and write failures
 * are logged rather than thrown. The remaining calls pass straight through.
 */
#include "engine/Core/CCoreModule.h"

#include "engine/Engine/CTimer.h"
#include "engine/Kestrel/CKestrelException.h"
#include "util/CFileStream.h"
#include "util/Contracts.h"

#include <filesystem>

namespace Core
{

namespace
{

std::chrono::system_clock::time_point ToSystemTime(std::filesystem::file_time_type aTime)
{
    // file_clock may use a different duration than system_clock, so the converted time is cast to
    // system_clock's.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(aTime));
}

} // namespace

CCoreModule::CCoreModule(Kestrel::IDisplay& aDisplay, Engine::IEngineControl& aEngine,
                         Kestrel::ITimerFactory& aTimerFactory, IFileSystem& aFileSystem,
                         Kestrel::ILogger& aLogger)
    : mDisplay(aDisplay), mEngine(aEngine), mTimerFactory(aTimerFactory), mFileSystem(aFileSystem),
      mLogger(aLogger)
{
}

std::unique_ptr<Util::IByteStream> CCoreModule::OpenDataFile(const std::string& aFileName)
{
    auto stream =
        Util::CFileStream::Open(mFileSystem.GetDataFilePath(aFileName), Util::CFileStream::EAccess::Read);
    if (stream == nullptr)
    {
        mLogger.Log("Data file not found: " + aFileName);
        throw Kestrel::CKestrelException();
    }
    return stream;
}

std::unique_ptr<Util::CWholeFileStream> CCoreModule::OpenLocalFile(const std::string& aFileName)
{
    std::unique_ptr<Util::CWholeFileStream> stream;
    try
    {
        // GetLocalFilePath can throw, for instance when the local directory's name is taken by a
        // file; that is caught below.
        stream = Util::CWholeFileStream::Open(mFileSystem.GetLocalFilePath(aFileName));
    }
    catch (const std::exception& aFailure)
    {
        // No folder to read from or write to: the file reads as the reason.
        stream = Util::CWholeFileStream::Unavailable(aFileName, aFailure.what());
    }
    // A read failure is only logged: the stream is returned anyway.
    if (!stream->ReadFailure().empty())
    {
        mLogger.Log("Unable to read local file: " + aFileName + " (" + stream->ReadFailure() + ")");
    }
    return stream;
}

void CCoreModule::CloseFile(std::unique_ptr<Util::IByteStream> aStream)
{
    // Whole-file streams are committed here, and a write failure is logged, not thrown.
    if (auto* local = dynamic_cast<Util::CWholeFileStream*>(aStream.get()))
    {
        if (const std::string failure = local->Commit(); !failure.empty())
        {
            mLogger.Log("Unable to write local file: " + local->Path().filename().string() + " (" + failure + ")");
        }
        return;
    }
    // Any other stream must be a data-file stream; either way the stream is destroyed when aStream
    // leaves scope.
    Util::Require(dynamic_cast<Util::CFileStream*>(aStream.get()) != nullptr,
                  "CloseFile is given a file stream of this module");
}

std::unordered_map<std::string, Kestrel::SFileEntry> CCoreModule::GetLocalFiles()
{
    std::unordered_map<std::string, Kestrel::SFileEntry> files;
    // The directory is resolved on each call, so it may be created here; entries are keyed by file
    // name and carry the full path, size and modification time.
    for (const auto& entry : std::filesystem::directory_iterator(mFileSystem.GetLocalDirectoryPath()))
    {
        // The entry's own type: a symbolic link is not followed.
        if (!entry.is_symlink() && entry.is_regular_file())
        {
            files.emplace(entry.path().filename().string(),
                          Kestrel::SFileEntry{entry.path().string(), entry.file_size(),
                                              ToSystemTime(entry.last_write_time())});
        }
    }
    return files;
}

void CCoreModule::Log(const std::string& aMessage)
{
    mLogger.Log(aMessage);
}

void CCoreModule::Redraw()
{
    mDisplay.Redraw();
}

void CCoreModule::StartTimer()
{
    mEngine.StartTimer();
}

Kestrel::ITimer& CCoreModule::CreateTimer(std::function<void()> aCallback)
{
    // The factory owns the timer; the caller gets a reference, not ownership.
    return Engine::CTimer::Create(mTimerFactory, std::move(aCallback));
}

std::string CCoreModule::FormatDateTime(std::chrono::system_clock::time_point aTime)
{
    return mDateTimeFormatter.FormatDateTime(aTime);
}

void CCoreModule::Quit()
{
    mEngine.Quit();
}

void CCoreModule::GetDisplaySize(std::int32_t& aXSize, std::int32_t& aYSize)
{
    mDisplay.GetSize(aXSize, aYSize);
}

Kestrel::ISettings& CCoreModule::Settings()
{
    return mEngine.Settings();
}

} // namespace Core
