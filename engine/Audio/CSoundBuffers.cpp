/*
 * Caches rendered tunes as OpenAL buffers keyed by the melody and bass pair, with a use counter
 * that stamps each entry for least-recently-used eviction.
 */
#include "engine/Audio/CSoundBuffers.h"

#include "engine/Audio/CheckAl.h"
#include "music/CTuneRenderer.h"

#include <algorithm>

namespace Audio
{

CSoundBuffers::~CSoundBuffers()
{
    for (const auto& [tunes, entry] : mBuffers)
    {
        alDeleteBuffers(1, &entry.mBuffer);
    }
}

ALuint CSoundBuffers::Buffer(const Music::CTune& aMelody, const Music::CTune& aBass, ALuint aPlaying,
                             ALuint aPlayingToo)
{
    // The counter rises on every request, hits included, so a higher stamp always means a later
    // use.
    ++mUses;
    const auto key = std::make_pair(aMelody, aBass);
    if (const auto found = mBuffers.find(key); found != mBuffers.end())
    {
        found->second.mLastUse = mUses;
        return found->second.mBuffer;
    }
    const std::vector<std::int16_t> samples = Music::CTuneRenderer::Render(aMelody, aBass);
    // Nothing is cached for a tune without samples: it is rendered again on each request.
    if (samples.empty())
    {
        return 0;
    }
    if (mBuffers.size() >= Capacity)
    {
        // At 64 entries one goes before adding; at most two are protected, so one is always found.
        // Example: stamps A 3, B 5, C 1 with C playing drops A.
        DropOldest(aPlaying, aPlayingToo);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    CheckAl("alGenBuffers");
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 Music::CTuneRenderer::SampleRate);
    try
    {
        CheckAl("alBufferData");
    }
    catch (...)
    {
        // The buffer is not yet in the map, so it is deleted here or never.
        alDeleteBuffers(1, &buffer);
        throw;
    }
    mBuffers.emplace(key, SEntry{buffer, mUses});
    return buffer;
}

void CSoundBuffers::DropOldest(ALuint aPlaying, ALuint aPlayingToo)
{
    auto oldest = mBuffers.end();
    for (auto entry = mBuffers.begin(); entry != mBuffers.end(); ++entry)
    {
        const ALuint buffer = entry->second.mBuffer;
        if (buffer != aPlaying && buffer != aPlayingToo &&
            (oldest == mBuffers.end() || entry->second.mLastUse < oldest->second.mLastUse))
        {
            oldest = entry;
        }
    }
    if (oldest != mBuffers.end())
    {
        alDeleteBuffers(1, &oldest->second.mBuffer);
        mBuffers.erase(oldest);
    }
}

} // namespace Audio
