#pragma once

#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"
#include "qbasic/Program/Expressions/EUnaryOperator.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace QBasic::Parser
{

// How tightly a binary operator binds: a higher value binds tighter. Operators of
// one level associate to the left.
std::int32_t BinaryOperatorPrecedence(Program::EBinaryOperator aOperator);

// The static type of aLeft aOperator aRight, or nothing when the operator does not
// apply to these operand types (a type error).
std::optional<Program::EPrimitiveType> BinaryOperatorResultType(Program::EBinaryOperator aOperator,
                                                                Program::EPrimitiveType aLeft,
                                                                Program::EPrimitiveType aRight);

// The static type of aOperator applied to aOperand, or nothing for a type error.
std::optional<Program::EPrimitiveType> UnaryOperatorResultType(Program::EUnaryOperator aOperator,
                                                               Program::EPrimitiveType aOperand);

// The binary operator written as aText (a symbol, or MOD, AND, OR, XOR), apart from
// + and -, whose meaning depends on their place. Nothing when aText is no operator.
std::optional<Program::EBinaryOperator> BinaryOperatorFromText(std::string_view aText);

// True when a value of aFrom may be converted to aTo where an expression's value is
// delivered: between numbers, string to string, and anything to a reference kind.
bool CanConvert(Program::EPrimitiveType aFrom, Program::EPrimitiveType aTo);

} // namespace QBasic::Parser
