#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The binary operators a CBinaryOperatorUnit carries.
enum class EBinaryOperator : std::int32_t
{
    Add = 0,            // + of numbers
    Concatenate = 1,    // + of strings
    Power = 2,          // ^
    Subtract = 3,       // -
    Multiply = 4,       // *
    Divide = 5,         // /
    IntegerDivide = 6,  // integer division
    Modulo = 7,         // MOD
    And = 8,            // AND
    Or = 9,             // OR
    Xor = 10,           // XOR
    Equal = 11,         // =
    NotEqual = 12,      // <>
    Less = 13,          // <
    LessOrEqual = 14,   // <=
    Greater = 15,       // >
    GreaterOrEqual = 16, // >=
};

} // namespace QBasic::Program
