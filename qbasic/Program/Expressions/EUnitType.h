#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The kind of a unit of a compiled expression.
enum class EUnitType : std::int32_t
{
    BinaryOperator = 0,  // CBinaryOperatorUnit
    BuiltinFunction = 1, // CBuiltinFunctionUnit
    UnaryOperator = 2,   // CUnaryOperatorUnit
    UserFunction = 3,    // CUserFunctionUnit
    Value = 4,           // CValueUnit
    Variable = 5,        // CVariableUnit
};

} // namespace QBasic::Program
