#pragma once

#include "music/CTune.h"

namespace QBasic
{

// The host's player for QB.PLAY, QB.MUSIC and QB.SOUND. The tunes arrive checked; the
// program never waits for them to sound.
class ISoundExternal
{
  public:
    virtual ~ISoundExternal() = default;

    // Plays a tune once, in the background (QB.PLAY, QB.SOUND).
    virtual void PlaySound(const Music::CTune& aTune) = 0;
    // Loops the two voices together until the next call or StopMusic; either may be
    // empty, not both (QB.MUSIC).
    virtual void PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass) = 0;
    // QB.MUSIC "": the music ends.
    virtual void StopMusic() = 0;
};

} // namespace QBasic
