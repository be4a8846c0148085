#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The host extension statements.
enum class EExtensionCommand : std::int32_t
{
    KeyRate = 0, // QB.KEYRATE, the INTEGER repeat period and optionally the first repeat's delay
    KeyStop = 1, // QB.KEYSTOP, no argument
};

} // namespace QBasic::Program
