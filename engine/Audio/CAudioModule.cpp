/*
 * Drives the music and effect sources and the device from the IAudioModule calls. Each public call
 * records what is asked (the music pair, the muting) and then runs its OpenAL work through
 * Guarded, which opens the device on first need and turns any exception into silence.
 * UpdateSources carries music and muting onto the sources, UpdateDevice then pauses or resumes the
 * device to match, and the effect timer checks the effect source again after its expected end so
 * the device can pause once more.
 */
#include "engine/Audio/CAudioModule.h"

#include "engine/Engine/CTimer.h"

#include <cmath>
#include <exception>

namespace Audio
{

namespace
{

// How long after its expected end an effect is looked at again: the device mixes in
// blocks, so a source may still be finishing its last one.
constexpr int EffectEndMargin = 30;

} // namespace

CAudioModule::CAudioModule(Kestrel::ILogger& aLogger, Kestrel::ITimerFactory& aTimerFactory)
    : mLogger(aLogger), mTimerFactory(aTimerFactory)
{
}

CAudioModule::~CAudioModule() = default;

void CAudioModule::PlaySound(const Music::CTune& aTune)
{
    // While muted, an effect is dropped, not queued: nothing plays it later.
    if (mMuted)
    {
        return;
    }
    Guarded(
        [&]
        {
            SOutput& output = *mOutput;
            const ALuint buffer =
                output.mBuffers.Buffer(aTune, {}, output.mMusic.Buffer(), output.mEffects.Buffer());
            if (buffer == 0)
            {
                return;
            }
            output.mEffects.Attach(buffer, false);
            output.mEffects.Play();
            UpdateDevice();
            // The timer gets the tune's length rounded up to whole milliseconds plus the margin: a
            // 1.2345 s tune arms it for 1235 + 30 = 1265 ms.
            mEffectTimer->Start(static_cast<int>(std::ceil(aTune.Seconds() * 1000)) + EffectEndMargin);
        });
}

void CAudioModule::PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass)
{
    // The same pair asked for again keeps the music playing on from its place instead of
    // restarting it.
    if (mMusic && mMusic->first == aMelody && mMusic->second == aBass)
    {
        return;
    }
    mMusic.emplace(aMelody, aBass);
    Guarded([&] { UpdateSources(); });
}

void CAudioModule::StopMusic()
{
    mMusic.reset();
    Guarded([&] { UpdateSources(); });
}

void CAudioModule::SetMuted(bool aMuted)
{
    mMuted = aMuted;
    Guarded([&] { UpdateSources(); });
}

std::size_t CAudioModule::BufferCount() const
{
    return mOutput ? mOutput->mBuffers.Count() : 0;
}

void CAudioModule::OpenUnlessMuted()
{
    if (mMuted || mOpened)
    {
        return;
    }
    // Set before trying, so a failed open is never retried and the module stays silent for the
    // rest of the run.
    mOpened = true;
    try
    {
        mOutput = std::make_unique<SOutput>();
    }
    catch (const std::exception& failure)
    {
        BecomeSilent(failure.what());
        return;
    }
    mLogger.Log("Sound plays on " + mOutput->mDevice.Name());
    mEffectTimer = &Engine::CTimer::Create(mTimerFactory, [this] { OnEffectEnd(); });
}

template <typename TStep> void CAudioModule::Guarded(TStep aStep)
{
    OpenUnlessMuted();
    if (!mOutput)
    {
        return;
    }
    try
    {
        aStep();
    }
    catch (const std::exception& failure)
    {
        BecomeSilent(failure.what());
    }
}

void CAudioModule::BecomeSilent(const std::string& aWhy)
{
    mLogger.Log("Sound is off: " + aWhy);
    if (mEffectTimer != nullptr)
    {
        mEffectTimer->Stop();
    }
    // Destroying the output frees the sources and buffers before the device, because SOutput
    // declares the device first.
    mOutput.reset();
}

void CAudioModule::UpdateSources()
{
    SOutput& output = *mOutput;
    const ALuint music = mMusic ? output.mBuffers.Buffer(mMusic->first, mMusic->second, output.mMusic.Buffer(),
                                                         output.mEffects.Buffer())
                                : 0;
    if (music == 0)
    {
        output.mMusic.Stop();
    }
    else if (music != output.mMusic.Buffer())
    {
        // Only a different buffer is attached and starts from its beginning; the same buffer stays
        // attached, so unmuting plays on from where it was paused.
        output.mMusic.Attach(music, true);
    }
    // Silence is kept at the sources, not asked of the device: some devices (a file
    // writer) play on whatever the engine asks of them.
    if (mMuted)
    {
        output.mMusic.Pause();
        // An effect is too short to be worth keeping for later.
        output.mEffects.Stop();
        mEffectTimer->Stop();
    }
    else if (music != 0 && !output.mMusic.Playing())
    {
        output.mMusic.Play();
    }
    UpdateDevice();
}

void CAudioModule::UpdateDevice()
{
    SOutput& output = *mOutput;
    const bool sounding = !mMuted && (output.mMusic.Playing() || output.mEffects.Playing());
    // mPaused starts false, matching a device that has just opened, so the first update with
    // nothing sounding pauses it.
    if (sounding == !output.mPaused)
    {
        return;
    }
    if (sounding)
    {
        output.mDevice.Resume();
    }
    else
    {
        output.mDevice.Pause();
    }
    output.mPaused = !sounding;
}

void CAudioModule::OnEffectEnd()
{
    Guarded(
        [&]
        {
            // The source is still finishing its last mixed block: look again after another margin.
            if (mOutput->mEffects.Playing())
            {
                mEffectTimer->Start(EffectEndMargin);
                return;
            }
            mEffectTimer->Stop();
            // Stopping also detaches the buffer, so CSoundBuffers may later drop it.
            mOutput->mEffects.Stop();
            UpdateDevice();
        });
}

} // namespace Audio
