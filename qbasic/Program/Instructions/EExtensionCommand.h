#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The host extension statements.
enum class EExtensionCommand : std::int32_t
{
    KeyRate = 0, // QB.KEYRATE, the INTEGER repeat period and optionally the first repeat's delay
    KeyStop = 1, // QB.KEYSTOP, no argument
    Play = 2,    // QB.PLAY, one STRING argument: a tune played once
    Music = 3,   // QB.MUSIC, one or two STRING arguments: melody and bass, looped
    Sound = 4,   // QB.SOUND, an INTEGER frequency and a SINGLE duration in clock ticks
};

} // namespace QBasic::Program
