#include "engine/Audio/CAudioDevice.h"

#include <stdexcept>

namespace Audio
{

namespace
{

// What OpenAL Soft calls the device it falls back to when nothing else opens.
constexpr const char* NoOutputDevice = "No Output";
// Its file-writing driver (tests, recordings) rewrites the file's header when paused and
// then goes on writing from there, over the header: it is never paused.
constexpr const char* WaveFileDevice = "Wave File Writer";

} // namespace

CAudioDevice::CAudioDevice()
{
    mDevice = alcOpenDevice(nullptr);
    if (mDevice == nullptr)
    {
        throw std::runtime_error("no audio device could be opened");
    }
    // The plain specifier names only the library; the full one names the device.
    const ALCenum specifier = alcIsExtensionPresent(mDevice, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE
                                  ? ALC_ALL_DEVICES_SPECIFIER
                                  : ALC_DEVICE_SPECIFIER;
    const ALCchar* name = alcGetString(mDevice, specifier);
    mName = name == nullptr ? "" : name;
    if (mName == NoOutputDevice)
    {
        alcCloseDevice(mDevice);
        throw std::runtime_error("no audio device (only OpenAL's silent output)");
    }
    mContext = alcCreateContext(mDevice, nullptr);
    if (mContext == nullptr || alcMakeContextCurrent(mContext) == ALC_FALSE)
    {
        if (mContext != nullptr)
        {
            alcDestroyContext(mContext);
        }
        alcCloseDevice(mDevice);
        throw std::runtime_error("the audio device " + mName + " has no context");
    }
    if (alcIsExtensionPresent(mDevice, "ALC_SOFT_pause_device") == ALC_TRUE && mName != WaveFileDevice)
    {
        mPause = reinterpret_cast<PauseFunction>(alcGetProcAddress(mDevice, "alcDevicePauseSOFT"));
        mResume = reinterpret_cast<PauseFunction>(alcGetProcAddress(mDevice, "alcDeviceResumeSOFT"));
    }
}

CAudioDevice::~CAudioDevice()
{
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mContext);
    alcCloseDevice(mDevice);
}

void CAudioDevice::Pause()
{
    if (mPause != nullptr && mResume != nullptr)
    {
        mPause(mDevice);
    }
}

void CAudioDevice::Resume()
{
    if (mPause != nullptr && mResume != nullptr)
    {
        mResume(mDevice);
    }
}

} // namespace Audio
