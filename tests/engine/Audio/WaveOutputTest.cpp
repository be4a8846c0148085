// The audio module playing through OpenAL Soft's file-writing "wave" driver: what it
// writes is what a speaker would have played.
#include "tests/engine/Audio/CAudioTestHost.h"

#include "music/CTuneParser.h"
#include "music/CWaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace
{

using namespace std::chrono_literals;

// 16-bit mono at 44.1 kHz into out.wav.
constexpr const char* WaveConfiguration = "[general]\ndrivers = wave\nfrequency = 44100\nchannels = mono\n"
                                          "sample-type = int16\n[wave]\nfile = %DIR%/out.wav\n";

Music::CTune Parse(const char* aText)
{
    const Music::CTuneParser parser(aText);
    EXPECT_TRUE(parser.Success()) << parser.Error();
    return parser.Tune();
}

// The frequency of a tone from its rising zero crossings.
double MeasuredFrequency(const std::vector<std::int16_t>& aSamples, std::int32_t aSampleRate)
{
    std::vector<std::size_t> rises;
    for (std::size_t i = 1; i < aSamples.size(); ++i)
    {
        if (aSamples[i - 1] < 0 && aSamples[i] >= 0)
        {
            rises.push_back(i);
        }
    }
    if (rises.size() < 3)
    {
        return 0;
    }
    return aSampleRate * static_cast<double>(rises.size() - 1) /
           static_cast<double>(rises.back() - rises.front());
}

bool Loud(std::int16_t aSample)
{
    return std::abs(aSample) > 1000;
}

// The longest stretch of samples from aFrom on without a loud one, as [first, last).
std::pair<std::size_t, std::size_t> LongestQuiet(const std::vector<std::int16_t>& aSamples, std::size_t aFrom)
{
    std::pair<std::size_t, std::size_t> longest{aFrom, aFrom};
    std::size_t first = aFrom;
    for (std::size_t i = aFrom; i < aSamples.size(); ++i)
    {
        if (Loud(aSamples[i]))
        {
            first = i + 1;
        }
        else if (i + 1 - first > longest.second - longest.first)
        {
            longest = {first, i + 1};
        }
    }
    return longest;
}

TEST(AudioWaveOutput, LoopedMusicReachesTheDeviceAtItsPitchAndIsRenderedOnce)
{
    CAudioTestHost host(WaveConfiguration);
    const std::filesystem::path output = host.Directory() / "out.wav";
    {
        Audio::CAudioModule audio(host.mLogger, host);
        // A quarter of a second of the A above middle C, looped for more than two rounds.
        const Music::CTune tune = Parse("T240 ML O3 A");
        audio.PlayMusic(tune, {});
        ASSERT_TRUE(audio.HasDevice())
            << (host.mLogger.mMessages.empty() ? "" : host.mLogger.mMessages.back());
        audio.PlayMusic(tune, {}); // the same music goes on
        std::this_thread::sleep_for(700ms);
        audio.StopMusic();
        audio.PlayMusic(tune, {}); // and comes back from the buffer already made
        EXPECT_EQ(audio.BufferCount(), 1U);
        audio.StopMusic();
    }
    const auto sound = Music::CWaveFile::Read(output);
    ASSERT_TRUE(sound);
    ASSERT_EQ(sound->mChannels, 1);
    // More than one round of the tune sounded, without a break: the music loops.
    const auto start = std::ranges::find_if(sound->mSamples, Loud);
    const auto roundsAndMore = static_cast<std::ptrdiff_t>(sound->mSampleRate * 0.4);
    ASSERT_GT(sound->mSamples.end() - start, roundsAndMore);
    const std::vector<std::int16_t> played(start, start + roundsAndMore);
    EXPECT_GT(std::ranges::count_if(played, Loud), roundsAndMore * 9 / 10);
    EXPECT_NEAR(MeasuredFrequency(played, sound->mSampleRate), 440.0, 2.0);
}

TEST(AudioWaveOutput, MutingSilencesAFileWritingDeviceAndTheMusicComesBackAfterwards)
{
    CAudioTestHost host(WaveConfiguration);
    const std::filesystem::path output = host.Directory() / "out.wav";
    {
        Audio::CAudioModule audio(host.mLogger, host);
        audio.PlayMusic(Parse("T240 ML O3 A"), {});
        ASSERT_TRUE(audio.HasDevice());
        std::this_thread::sleep_for(300ms);
        audio.SetMuted(true);
        audio.PlayMusic(Parse("T240 ML O4 A"), {}); // music asked for while muted waits too
        std::this_thread::sleep_for(600ms);
        audio.SetMuted(false);
        std::this_thread::sleep_for(500ms);
    }
    const auto sound = Music::CWaveFile::Read(output);
    ASSERT_TRUE(sound);
    const std::vector<std::int16_t>& samples = sound->mSamples;
    const std::int32_t rate = sound->mSampleRate;
    ASSERT_GT(samples.size(), static_cast<std::size_t>(rate));
    // Once the first music sounds (after the time its rendering took), it plays until
    // muted, then all is silent for most of the muted stretch.
    const auto start = static_cast<std::size_t>(std::ranges::find_if(samples, Loud) - samples.begin());
    const auto [quietFrom, quietTo] = LongestQuiet(samples, start);
    EXPECT_GT(std::count_if(samples.begin() + start, samples.begin() + quietFrom, Loud), rate / 5);
    EXPECT_GT(quietTo - quietFrom, static_cast<std::size_t>(rate) * 4 / 10);
    // Then the music asked for while muted.
    ASSERT_GT(samples.size() - quietTo, static_cast<std::size_t>(rate) * 3 / 10);
    const std::vector<std::int16_t> unmuted(samples.begin() + quietTo, samples.begin() + quietTo + rate * 3 / 10);
    EXPECT_GT(std::ranges::count_if(unmuted, Loud), std::ssize(unmuted) * 9 / 10);
    EXPECT_NEAR(MeasuredFrequency(unmuted, rate), 880.0, 4.0);
}

TEST(AudioWaveOutput, AMutedStartOpensNoDeviceUntilSoundIsTurnedOn)
{
    CAudioTestHost host(WaveConfiguration);
    // The file-writing device makes its file when it is opened.
    const std::filesystem::path output = host.Directory() / "out.wav";
    std::filesystem::remove(output);
    Audio::CAudioModule audio(host.mLogger, host);
    audio.SetMuted(true);
    audio.PlayMusic(Parse("T240 ML O3 A"), {});
    audio.PlaySound(Music::CTune::Tone(880, 0.1));
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_TRUE(host.mLogger.mMessages.empty());
    audio.SetMuted(false);
    EXPECT_TRUE(audio.HasDevice());
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(host.mLogger.mMessages, std::vector<std::string>{"Sound plays on Wave File Writer"});
    EXPECT_EQ(audio.BufferCount(), 1U); // the music asked for while muted is ready to play
}

TEST(AudioWaveOutput, ASoundEffectArmsOneTimerForItsEndAndIsDroppedWhileMuted)
{
    CAudioTestHost host(WaveConfiguration);
    Audio::CAudioModule audio(host.mLogger, host);
    audio.PlaySound(Music::CTune::Tone(440, 0.2));
    ASSERT_TRUE(audio.HasDevice());
    ASSERT_EQ(host.mStartedPeriods.size(), 1U);
    EXPECT_GE(host.mStartedPeriods[0], 200);
    audio.SetMuted(true);
    audio.PlaySound(Music::CTune::Tone(880, 0.2));
    EXPECT_EQ(host.mStartedPeriods.size(), 1U);
    EXPECT_EQ(audio.BufferCount(), 1U);
}

} // namespace
