#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/EPrimitiveType.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// The value a variable of a primitive type starts with, and what a FUNCTION returns when it
// assigned nothing: 0 in the number's own type, or the empty string.
inline CValue InitialValue(EPrimitiveType aType)
{
    switch (aType)
    {
    case EPrimitiveType::Integer:
        return CValue::Integer(0);
    case EPrimitiveType::Long:
        return CValue::Long(0);
    case EPrimitiveType::Single:
        return CValue::Single(0.0f);
    case EPrimitiveType::String:
        return CValue::String({});
    default:
        Util::FailContract("a variable holds a number or a string", std::source_location::current());
    }
}

} // namespace QBasic::Program
