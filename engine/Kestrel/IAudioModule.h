#pragma once

#include "music/CTune.h"

namespace Kestrel
{

// Sound for a controller: tunes rendered once and played in the background, one
// looping music and one sound effect at a time. Without an audio device every call is
// accepted and nothing sounds.
class IAudioModule
{
  public:
    virtual ~IAudioModule() = default;

    // Plays a tune once; it cuts off the sound effect still playing.
    virtual void PlaySound(const Music::CTune& aTune) = 0;
    // Loops the two voices together in place of the music playing; the same music
    // again goes on where it is.
    virtual void PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass) = 0;
    virtual void StopMusic() = 0;
    // While muted nothing sounds and sound effects are dropped; the music comes back
    // where it was.
    virtual void SetMuted(bool aMuted) = 0;
    virtual bool Muted() const = 0;
};

} // namespace Kestrel
