#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The forms of the LINE statement.
enum class ELineType : std::int32_t
{
    Line = 0,      // a line
    Box = 1,       // a rectangle outline (option B)
    FilledBox = 2, // a filled rectangle (option BF)
};

} // namespace QBasic::Program
