#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/ISoundExternal.h"
#include "qbasic/System/IErrorSink.h"

#include <cstdint>
#include <optional>

namespace QBasic::System
{

// The program's sound: QB.PLAY, QB.MUSIC and QB.SOUND check their tunes when they run
// and hand them to the host. A malformed tune, or a frequency or length out of range, is
// a run-time error of the statement, and nothing of it plays.
class CSound final
{
  public:
    static constexpr std::int32_t MinimumFrequency = 37;
    static constexpr std::int32_t MaximumFrequency = 32767;
    // QB.SOUND counts in ticks of the PC's clock.
    static constexpr double TicksPerSecond = 18.2;

    CSound(ISoundExternal& aSoundExternal, IErrorSink& aErrors);

    bool Play(const CByteString& aTune);
    // An empty melody and an empty bass stop the music.
    bool Music(const CByteString& aMelody, const CByteString& aBass);
    // A duration of 0 plays nothing.
    bool Sound(std::int32_t aFrequency, float aTicks);

  private:
    // The tune written in aText, or nothing after its error was reported; aVoice starts
    // the message.
    std::optional<Music::CTune> Parse(const CByteString& aText, const char* aVoice);

    ISoundExternal& mSoundExternal;
    IErrorSink& mErrors;
};

} // namespace QBasic::System
