/*
 * Keeps each sound request as a melody and bass pair, in order, and renders the pairs back to back
 * into one WAV file.
 */
#include "tools/qbrun/CSoundRecorder.h"

#include "music/CTuneRenderer.h"
#include "music/CWaveFile.h"

namespace QBRun
{

void CSoundRecorder::PlaySound(const Music::CTune& aTune)
{
    // A plain sound gets an empty tune as its bass, so every entry renders the same way.
    mPlayed.emplace_back(aTune, Music::CTune());
}

void CSoundRecorder::PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass)
{
    mPlayed.emplace_back(aMelody, aBass);
}

bool CSoundRecorder::WriteWave(const std::filesystem::path& aPath) const
{
    std::vector<std::int16_t> samples;
    for (const auto& [melody, bass] : mPlayed)
    {
        const std::vector<std::int16_t> sound = Music::CTuneRenderer::Render(melody, bass);
        samples.insert(samples.end(), sound.begin(), sound.end());
    }
    return Music::CWaveFile::Write(aPath, samples, Music::CTuneRenderer::SampleRate);
}

} // namespace QBRun
