#pragma once

#include <cstddef>
#include <cstdint>

namespace Text
{

class CWrite;

// A piece of one run on one line, found while breaking lines and placed afterwards.
struct CIntermediate
{
    // aTextStartIndex must lie inside aWrite's text; the piece starts empty.
    CIntermediate(std::int32_t aLine, std::int32_t aX, const CWrite& aWrite, std::size_t aTextStartIndex);

    std::int32_t Line;          // line number
    std::int32_t X;             // 26.6 pen position on the line where the piece starts
    const CWrite* Write;        // the run the piece belongs to
    std::size_t TextStartIndex; // byte range of the run's text, end exclusive
    std::size_t TextEndIndex;
};

} // namespace Text
