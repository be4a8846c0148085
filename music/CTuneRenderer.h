#pragma once

#include "music/CTune.h"

#include <cstdint>
#include <vector>

namespace Music
{

// Turns tunes into 16-bit mono samples at SampleRate, in the sound of the old home
// computers: the melody as a square wave, the bass as a triangle wave. Each tone fades in
// and out over a few milliseconds so that note edges do not click; a tone at or above
// half the sample rate cannot be rendered and stays silent.
class CTuneRenderer final
{
  public:
    static constexpr std::int32_t SampleRate = 44100;

    // The melody alone, as long as the tune.
    static std::vector<std::int16_t> Render(const CTune& aMelody);
    // Both voices together, as long as the longer one; the shorter is silent after its end.
    static std::vector<std::int16_t> Render(const CTune& aMelody, const CTune& aBass);
    // The sample at which a tune's time aSeconds begins.
    static std::int64_t SampleAt(double aSeconds);

  private:
    enum class EWave : std::int32_t
    {
        Square = 0,
        Triangle = 1,
    };

    // Adds one voice into aMix, which is at least as long as the voice.
    static void AddVoice(const CTune& aTune, EWave aWave, float aVolume, std::vector<float>& aMix);
    static float WaveAt(EWave aWave, double aPhase);
};

} // namespace Music
