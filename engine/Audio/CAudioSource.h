#pragma once

#include <AL/al.h>

namespace Audio
{

// One OpenAL source that plays one buffer at a time, beside the listener.
class CAudioSource final
{
  public:
    CAudioSource();
    ~CAudioSource();
    CAudioSource(const CAudioSource&) = delete;
    CAudioSource& operator=(const CAudioSource&) = delete;

    // Stops what played and holds aBuffer, ready to play from its start.
    void Attach(ALuint aBuffer, bool aLooping);
    // Plays the buffer held: from its start, or on from where Pause left it.
    void Play();
    // Keeps the place, to play on from there; a source not playing stays as it is.
    void Pause();
    // Stops and lets go of the buffer.
    void Stop();
    bool Playing() const;
    // The buffer attached, 0 for none.
    ALuint Buffer() const { return mBuffer; }

  private:
    ALuint mSource = 0;
    ALuint mBuffer = 0;
};

} // namespace Audio
