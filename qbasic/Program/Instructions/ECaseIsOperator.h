#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The comparison of a CASE IS item.
enum class ECaseIsOperator : std::int32_t
{
    Less = 0,
    LessOrEqual = 1,
    Greater = 2,
    GreaterOrEqual = 3,
    Equal = 4,
    NotEqual = 5,
};

} // namespace QBasic::Program
