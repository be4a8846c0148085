/*
 * Wraps one OpenAL source; every call except the destructor and Playing checks the OpenAL error
 * state and throws on failure.
 */
#include "engine/Audio/CAudioSource.h"

#include "engine/Audio/CheckAl.h"

namespace Audio
{

CAudioSource::CAudioSource()
{
    alGenSources(1, &mSource);
    CheckAl("alGenSources");
    // Music and effects sound where the listener is, never from a side.
    alSourcei(mSource, AL_SOURCE_RELATIVE, AL_TRUE);
    CheckAl("alSourcei");
}

CAudioSource::~CAudioSource()
{
    alSourceStop(mSource);
    alDeleteSources(1, &mSource);
}

void CAudioSource::Attach(ALuint aBuffer, bool aLooping)
{
    alSourceStop(mSource);
    alSourcei(mSource, AL_BUFFER, static_cast<ALint>(aBuffer));
    alSourcei(mSource, AL_LOOPING, aLooping ? AL_TRUE : AL_FALSE);
    // One check after the three calls catches an error from any of them, since OpenAL keeps the
    // first error until it is read.
    CheckAl("attaching a buffer");
    mBuffer = aBuffer;
}

void CAudioSource::Play()
{
    alSourcePlay(mSource);
    CheckAl("playing a source");
}

void CAudioSource::Pause()
{
    alSourcePause(mSource);
    CheckAl("pausing a source");
}

void CAudioSource::Stop()
{
    alSourceStop(mSource);
    // Detaching lets the buffer be deleted while this source still exists.
    alSourcei(mSource, AL_BUFFER, 0);
    CheckAl("stopping a source");
    mBuffer = 0;
}

bool CAudioSource::Playing() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(mSource, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace Audio
