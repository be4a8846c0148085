#pragma once

#include <AL/alc.h>

#include <string>

namespace Audio
{

// The output device and its context, current while the object lives. A device that
// plays to nowhere (OpenAL Soft's "No Output") counts as none.
class CAudioDevice final
{
  public:
    // Throws std::runtime_error saying why there is no device.
    CAudioDevice();
    ~CAudioDevice();
    CAudioDevice(const CAudioDevice&) = delete;
    CAudioDevice& operator=(const CAudioDevice&) = delete;

    const std::string& Name() const { return mName; }
    // Stops and restarts mixing, so that a device with nothing to play costs nothing;
    // sources keep their places. Without the extension for it they do nothing.
    void Pause();
    void Resume();

  private:
    using PauseFunction = void(ALC_APIENTRY*)(ALCdevice*);

    ALCdevice* mDevice = nullptr;
    ALCcontext* mContext = nullptr;
    std::string mName;
    PauseFunction mPause = nullptr;
    PauseFunction mResume = nullptr;
};

} // namespace Audio
