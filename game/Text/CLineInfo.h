#pragma once

#include <cstdint>

namespace Text
{

// A finished line: its width and the largest ascender and descender on it
// (26.6, both positive).
struct CLineInfo
{
    CLineInfo(std::int32_t aXSize, std::int32_t aAscenderSize, std::int32_t aDescenderSize)
        : XSize(aXSize), AscenderSize(aAscenderSize), DescenderSize(aDescenderSize)
    {
    }

    std::int32_t XSize;
    std::int32_t AscenderSize;
    std::int32_t DescenderSize;
};

} // namespace Text
