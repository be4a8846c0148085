#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The kinds of CASE item.
enum class ECaseType : std::int32_t
{
    Normal = 0, // CASE value
    Range = 1,  // CASE low TO high
    Is = 2,     // CASE IS op value
};

} // namespace QBasic::Program
