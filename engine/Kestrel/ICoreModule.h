#pragma once

#include "engine/Kestrel/SFileEntry.h"
#include "util/CWholeFileStream.h"
#include "util/IByteStream.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace Kestrel
{

class ISettings;
class ITimer;

// The engine's general services for a controller: files of the data and local
// directories, the log, frames, timers, date formatting and the end of the run.
class ICoreModule
{
public:
    virtual ~ICoreModule() = default;

    // Opens an existing file of the data directory for reading, positioned at 0.
    // A missing file is logged ("Data file not found: " and the name) and throws
    // CKestrelException.
    virtual std::unique_ptr<Util::IByteStream> OpenDataFile(const std::string& aFileName) = 0;
    // Opens a file of the local directory, read whole (see Util::CWholeFileStream):
    // a missing file reads as empty and is not created. A file that is there but
    // cannot be read is logged ("Unable to read local file: ", the name and why) and
    // reads as that reason; a local directory that cannot be had likewise, and such a
    // file cannot be written. Never throws for what it finds on the disk.
    virtual std::unique_ptr<Util::CWholeFileStream> OpenLocalFile(const std::string& aFileName) = 0;
    // Closes a stream that one of the two operations above returned. A local file
    // written to is replaced whole; when that fails the old file stays and the log
    // says so ("Unable to write local file: ", the name and why).
    virtual void CloseFile(std::unique_ptr<Util::IByteStream> aStream) = 0;
    // The regular files directly inside the local directory, keyed by base name.
    virtual std::unordered_map<std::string, SFileEntry> GetLocalFiles() = 0;
    virtual void Log(const std::string& aMessage) = 0;
    // Requests one frame (while continuous frames are off).
    virtual void Redraw() = 0;
    // The size in pixels of the picture that frames draw now: the display size
    // fitted to the window, which the player may resize at any time.
    virtual void GetDisplaySize(std::int32_t& aXSize, std::int32_t& aYSize) = 0;
    // Switches to continuous frames every 20 ms; calling it twice is a fatal error.
    virtual void StartTimer() = 0;
    // A new stopped timer whose ticks call aCallback; the engine owns it.
    virtual ITimer& CreateTimer(std::function<void()> aCallback) = 0;
    // The user's long date, a blank and the time without seconds, in local time.
    virtual std::string FormatDateTime(std::chrono::system_clock::time_point aTime) = 0;
    // Closes the main window, which ends the run.
    virtual void Quit() = 0;
    // The player's settings, kept in the local directory between runs.
    virtual ISettings& Settings() = 0;
};

} // namespace Kestrel
