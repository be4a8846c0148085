#pragma once

#include "qbasic/ISoundExternal.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace QBRun
{

// qbrun's player: keeps what the program played, in the order it asked, and writes it
// as one WAV file: each tune once, each music loop once, one after the other.
class CSoundRecorder final : public QBasic::ISoundExternal
{
  public:
    void PlaySound(const Music::CTune& aTune) override;
    void PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass) override;
    // Nothing to record: the loop was recorded once when it started.
    void StopMusic() override {}

    // False when the file cannot be written.
    bool WriteWave(const std::filesystem::path& aPath) const;

  private:
    // Melody and bass of each sound in order; a sound of QB.PLAY or QB.SOUND has no bass.
    std::vector<std::pair<Music::CTune, Music::CTune>> mPlayed;
};

} // namespace QBRun
