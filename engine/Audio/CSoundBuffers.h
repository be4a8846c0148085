#pragma once

#include "music/CTune.h"

#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace Audio
{

// Tunes rendered into OpenAL buffers once per distinct tune, so that playing a sound
// again costs nothing. At most Capacity buffers are kept: a program that makes up new
// tunes all the time must not fill the memory, so past it the buffer used longest ago
// goes, unless a source still plays it.
class CSoundBuffers final
{
  public:
    static constexpr std::size_t Capacity = 64;

    CSoundBuffers() = default;
    ~CSoundBuffers();
    CSoundBuffers(const CSoundBuffers&) = delete;
    CSoundBuffers& operator=(const CSoundBuffers&) = delete;

    // The buffer of melody and bass together; 0 when they render to no samples. aPlaying
    // and aPlayingToo are buffers attached to sources, never dropped.
    ALuint Buffer(const Music::CTune& aMelody, const Music::CTune& aBass, ALuint aPlaying,
                  ALuint aPlayingToo);
    std::size_t Count() const { return mBuffers.size(); }

  private:
    struct SEntry
    {
        ALuint mBuffer = 0;
        std::uint64_t mLastUse = 0; // the value of mUses when it was last asked for
    };

    void DropOldest(ALuint aPlaying, ALuint aPlayingToo);

    std::map<std::pair<Music::CTune, Music::CTune>, SEntry> mBuffers;
    std::uint64_t mUses = 0;
};

} // namespace Audio
