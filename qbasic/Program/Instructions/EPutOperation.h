#pragma once

#include <cstdint>

namespace QBasic::Program
{

// How graphics PUT combines an image pixel with the screen pixel.
enum class EPutOperation : std::int32_t
{
    And = 0,  // screen AND image
    Or = 1,   // screen OR image
    PSet = 2, // the image pixel
};

} // namespace QBasic::Program
