// The audio module where OpenAL finds nothing to play on but its silent output.
#include "tests/engine/Audio/CAudioTestHost.h"

#include <gtest/gtest.h>

namespace
{

TEST(AudioWithoutDevice, TheModuleIsSilentSaysWhyOnceAndTakesEveryCall)
{
    CAudioTestHost host("[general]\ndrivers = null\n");
    Audio::CAudioModule audio(host.mLogger, host);
    audio.PlayMusic(Music::CTune::Tone(440, 1), {}); // the first call with sound on looks for a device
    EXPECT_FALSE(audio.HasDevice());
    ASSERT_EQ(host.mLogger.mMessages.size(), 1U);
    EXPECT_EQ(host.mLogger.mMessages[0], "Sound is off: no audio device (only OpenAL's silent output)");
    audio.PlaySound(Music::CTune::Tone(880, 0.1));
    audio.SetMuted(true);
    EXPECT_TRUE(audio.Muted());
    audio.StopMusic();
    audio.SetMuted(false); // and only the first
    EXPECT_EQ(host.mLogger.mMessages.size(), 1U);
    EXPECT_TRUE(host.mTimers.empty()); // nothing will ever wake the engine for sound
}

} // namespace
