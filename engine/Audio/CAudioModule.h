#pragma once

#include "engine/Audio/CAudioDevice.h"
#include "engine/Audio/CAudioSource.h"
#include "engine/Audio/CSoundBuffers.h"
#include "engine/Kestrel/IAudioModule.h"
#include "engine/Kestrel/ILogger.h"
#include "engine/Kestrel/ITimerFactory.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine
{
class CTimer;
}

namespace Audio
{

// Plays tunes on OpenAL: the music loops on one source, sound effects play on another.
// Each distinct tune is rendered once into a buffer. Nothing runs while nothing sounds:
// the device is paused whenever no source plays (muting pauses them), and the only timer,
// armed once per sound effect, comes when the effect has ended, to pause it again.
//
// The device is opened by the first call made while sound is on, so that a run started
// muted touches no device (nor its driver's complaints) until the player turns sound
// on. Without a device, or after OpenAL failed, the module is silent for the rest of the
// run: one log line says why, and every call is accepted.
class CAudioModule final : public Kestrel::IAudioModule
{
  public:
    CAudioModule(Kestrel::ILogger& aLogger, Kestrel::ITimerFactory& aTimerFactory);
    ~CAudioModule() override;
    CAudioModule(const CAudioModule&) = delete;
    CAudioModule& operator=(const CAudioModule&) = delete;

    void PlaySound(const Music::CTune& aTune) override;
    void PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass) override;
    void StopMusic() override;
    void SetMuted(bool aMuted) override;
    bool Muted() const override { return mMuted; }

    // False until the device is opened, and once the module is silent.
    bool HasDevice() const { return mOutput != nullptr; }
    std::size_t BufferCount() const;

  private:
    // What exists only while there is a device; the sources and buffers go before it.
    struct SOutput
    {
        CAudioDevice mDevice;
        CSoundBuffers mBuffers;
        CAudioSource mMusic;
        CAudioSource mEffects;
        bool mPaused = false;
    };

    // Opens the device, once, unless muted.
    void OpenUnlessMuted();
    // Runs an OpenAL step on the device, opened first if need be; a failure makes the
    // module silent instead of failing its caller.
    template <typename TStep> void Guarded(TStep aStep);
    void BecomeSilent(const std::string& aWhy);
    // Brings the sources in line with the music asked for and the muting.
    void UpdateSources();
    // Pauses or resumes the device for what should sound now.
    void UpdateDevice();
    // The effect should have ended: when it has, the device may rest.
    void OnEffectEnd();

    Kestrel::ILogger& mLogger;
    Kestrel::ITimerFactory& mTimerFactory;
    std::unique_ptr<SOutput> mOutput;
    bool mOpened = false; // whether opening was tried, failed or not
    // Armed while a sound effect plays; created with the device.
    Engine::CTimer* mEffectTimer = nullptr;
    // The music playing, to go on with when asked for again.
    std::optional<std::pair<Music::CTune, Music::CTune>> mMusic;
    bool mMuted = false;
};

} // namespace Audio
