/*
 * Plays a sound, a two-voice music loop, a stop and the sound again into CSoundRecorder, writes
 * the recording to a WAV file named after the process id, and compares its samples with
 * CTuneRenderer output joined together by hand in the same order.
 */
#include "tools/qbrun/CSoundRecorder.h"

#include "music/CTuneRenderer.h"
#include "music/CWaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace QBRun
{
namespace
{

using Music::CTune;
using Music::CTuneRenderer;

TEST(SoundRecorderTest, WritesWhatWasPlayedInOrderWithEachMusicLoopOnce)
{
    const CTune effect = CTune::Tone(440, 0.25);
    const CTune melody = CTune::Tone(660, 0.5);
    const CTune bass = CTune::Tone(110, 1.0);
    CSoundRecorder recorder;
    recorder.PlaySound(effect);
    recorder.PlayMusic(melody, bass);
    // The loop is stopped at once, yet it is still expected to appear once, in full, in the
    // recording.
    recorder.StopMusic();
    recorder.PlaySound(effect);

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qbrun_sound_" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(recorder.WriteWave(path));
    const auto sound = Music::CWaveFile::Read(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->mSampleRate, CTuneRenderer::SampleRate);

    std::vector<std::int16_t> expected = CTuneRenderer::Render(effect);
    const std::vector<std::int16_t> music =
        CTuneRenderer::Render(melody, bass); // one second: the longer voice
    expected.insert(expected.end(), music.begin(), music.end());
    // The first 11025 samples of expected are the rendered quarter-second effect, so this appends
    // the second effect after the music.
    expected.insert(expected.end(), expected.begin(), expected.begin() + 11025);
    EXPECT_EQ(sound->mSamples, expected);
}

} // namespace
} // namespace QBRun
