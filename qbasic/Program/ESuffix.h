#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The type suffix of an identifier.
enum class ESuffix : std::int32_t
{
    None = 0,
    Integer = 1, // %
    Long = 2,    // &
    Single = 3,  // !
    String = 4,  // $
};

} // namespace QBasic::Program
