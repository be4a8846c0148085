/*
 * Mixes one or two tunes into a float buffer sized for the longest tune, then converts the buffer
 * to 16-bit samples. AddVoice walks a voice's tones on a running time and adds WaveAt's waveform
 * into the buffer, scaled by the voice's volume and an edge fade. ToSamples then clamps and scales
 * the sum.
 */
#include "music/CTuneRenderer.h"

#include <algorithm>
#include <cmath>

namespace Music
{

namespace
{

// The melody and the bass at their loudest still leave headroom together.
constexpr float MelodyVolume = 0.25F;
constexpr float BassVolume = 0.4F;
constexpr double FadeSeconds = 0.002;

std::vector<std::int16_t> ToSamples(const std::vector<float>& aMix)
{
    std::vector<std::int16_t> samples(aMix.size());
    // Clamping before scaling keeps every value in 16-bit range: 1.0 becomes 32767 and -1.0
    // becomes -32767.
    std::transform(
        aMix.begin(), aMix.end(), samples.begin(),
        [](float aValue)
        { return static_cast<std::int16_t>(std::lround(std::clamp(aValue, -1.0F, 1.0F) * 32767.0F)); });
    return samples;
}

} // namespace

std::vector<std::int16_t> CTuneRenderer::Render(const CTune& aMelody)
{
    // At 44100 samples a second, a 0.5 s tune needs 22050 samples.
    std::vector<float> mix(static_cast<std::size_t>(SampleAt(aMelody.Seconds())));
    AddVoice(aMelody, EWave::Square, MelodyVolume, mix);
    return ToSamples(mix);
}

std::vector<std::int16_t> CTuneRenderer::Render(const CTune& aMelody, const CTune& aBass)
{
    std::vector<float> mix(static_cast<std::size_t>(SampleAt(std::max(aMelody.Seconds(), aBass.Seconds()))));
    AddVoice(aMelody, EWave::Square, MelodyVolume, mix);
    AddVoice(aBass, EWave::Triangle, BassVolume, mix);
    return ToSamples(mix);
}

std::int64_t CTuneRenderer::SampleAt(double aSeconds)
{
    return std::llround(aSeconds * SampleRate);
}

void CTuneRenderer::AddVoice(const CTune& aTune, EWave aWave, float aVolume, std::vector<float>& aMix)
{
    // Tone edges come from the running time, not from summed sample counts, so that
    // rounding never drifts over a long tune.
    double time = 0;
    for (const STone& tone : aTune.Tones())
    {
        const std::int64_t start = SampleAt(time);
        // Only the sounding part is rendered, and the end is clamped to the buffer so that a
        // rounded end cannot index past it.
        const std::int64_t end = std::min<std::int64_t>(SampleAt(time + tone.mSeconds * tone.mSounding),
                                                        static_cast<std::int64_t>(aMix.size()));
        // Time advances before the skip below, so rests and tones that cannot be rendered still
        // take up their time.
        time += tone.mSeconds;
        if (tone.mFrequency <= 0 || tone.mFrequency * 2 >= SampleRate)
        {
            continue;
        }
        // The fade is 88.2 samples (2 ms at 44100), cut to half the tone for short tones so that
        // the ramps in and out meet at most in the middle.
        const double fade = std::min(FadeSeconds * SampleRate, (end - start) / 2.0);
        for (std::int64_t sample = start; sample < end; ++sample)
        {
            const std::int64_t offset = sample - start;
            // Phase is derived from the offset rather than accumulated, so each tone starts at
            // phase 0; a 440 Hz tone repeats about every 100 samples.
            const double phase = std::fmod(tone.mFrequency * static_cast<double>(offset) / SampleRate, 1.0);
            // The distance in samples to the nearer edge of the tone, counting 1 at both the first
            // and the last sample.
            const double edge = std::min<double>(offset + 1, end - sample);
            const auto gain = static_cast<float>(std::min(1.0, edge / fade));
            aMix[static_cast<std::size_t>(sample)] += aVolume * gain * WaveAt(aWave, phase);
        }
    }
}

float CTuneRenderer::WaveAt(EWave aWave, double aPhase)
{
    switch (aWave)
    {
    case EWave::Square:
        return aPhase < 0.5 ? 1.0F : -1.0F;
    case EWave::Triangle:
        // Starts at 0 rising, so that a bass note begins without a step.
        if (aPhase < 0.25)
        {
            return static_cast<float>(4 * aPhase);
        }
        // Falls from 1 at a quarter period to -1 at three quarters, then rises back to 0; phase
        // 0.5 gives 0.
        return static_cast<float>(aPhase < 0.75 ? 2 - 4 * aPhase : 4 * aPhase - 4);
    }
    return 0;
}

} // namespace Music
