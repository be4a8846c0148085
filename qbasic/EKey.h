#pragma once

#include <cstdint>

namespace QBasic
{

// The keys a program can receive (INKEY$ returns the text in the comment).
enum class EKey : std::int32_t
{
    Left = 0,   // CHR$(0) + "K"
    Right = 1,  // CHR$(0) + "M"
    Up = 2,     // CHR$(0) + "H"
    Down = 3,   // CHR$(0) + "P"
    Enter = 4,  // CHR$(13)
    Delete = 5, // CHR$(0) + "S"
    Escape = 6, // CHR$(27)
};

} // namespace QBasic
