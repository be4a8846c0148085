#pragma once

#include <cstdint>

namespace Text
{

// What the line breaker is in the middle of.
enum class EElementProcessMode : std::int32_t
{
    None = 0,   // between words: the last word or space run has been committed
    Spaces = 1, // a run of U+0020
    Word = 2,   // any other characters
};

} // namespace Text
