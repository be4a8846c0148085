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

    // Plays aBuffer from its start, in place of what played.
    void Play(ALuint aBuffer, bool aLooping);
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
