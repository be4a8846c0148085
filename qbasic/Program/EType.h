#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The kinds of type.
enum class EType : std::int32_t
{
    Array = 0,
    ArrayReference = 1,
    Primitive = 2,
    Record = 3,
};

} // namespace QBasic::Program
