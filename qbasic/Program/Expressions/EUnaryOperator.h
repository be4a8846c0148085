#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The unary operators a CUnaryOperatorUnit carries.
enum class EUnaryOperator : std::int32_t
{
    Negate = 0, // unary -
    Not = 1,    // NOT
};

} // namespace QBasic::Program
