#pragma once

#include "util/Contracts.h"

#include <cstdint>

namespace QBasic::Program
{

// The kinds of scalar value.
enum class EPrimitiveType : std::int32_t
{
    ArrayReference = 0, // designates a whole array variable (an array passed to an array parameter)
    Integer = 1,        // 16-bit signed integer, held in 32 bits
    Long = 2,           // 32-bit signed integer
    Reference = 3,      // designates a variable, an array element or a record field
    Single = 4,         // 32-bit IEEE float
    String = 5,         // byte string in code page 437
};

constexpr bool IsNumericType(EPrimitiveType aType)
{
    return aType == EPrimitiveType::Integer || aType == EPrimitiveType::Long ||
           aType == EPrimitiveType::Single;
}

constexpr bool IsIntegralType(EPrimitiveType aType)
{
    return aType == EPrimitiveType::Integer || aType == EPrimitiveType::Long;
}

// The kind two numbers meet in, to be combined or compared: SINGLE if either is, else LONG
// if either is, else INTEGER.
constexpr EPrimitiveType WiderNumericType(EPrimitiveType aLeft, EPrimitiveType aRight)
{
    if (aLeft == EPrimitiveType::Single || aRight == EPrimitiveType::Single)
    {
        return EPrimitiveType::Single;
    }
    return aLeft == EPrimitiveType::Long || aRight == EPrimitiveType::Long ? EPrimitiveType::Long
                                                                           : EPrimitiveType::Integer;
}

// The width of a numeric value in the program's byte view of variables.
inline std::int32_t PrimitiveTypeByteSize(EPrimitiveType aType)
{
    Util::Require(IsNumericType(aType), "only numeric types have a byte size");
    return aType == EPrimitiveType::Integer ? 2 : 4;
}

} // namespace QBasic::Program
