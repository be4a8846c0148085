#pragma once

#include <cstddef>

namespace Platform
{

// One display line of the console: a piece of a log line as wrapped to the
// window's width. Pieces begin and end at character boundaries.
struct SDrawLine
{
    std::size_t Line;   // number of the log line (CConsoleLines numbering)
    std::size_t Start;  // offset of the piece's first byte in that line
    std::size_t Length; // length of the piece in bytes
};

} // namespace Platform
