/*
 * Holds the static typing rules of the expression language: how tightly binary operators bind,
 * which operand types each operator accepts and what type it yields, how binary operators are
 * spelled, and which conversions are allowed where a value is delivered. Every function is a pure
 * lookup over the operator and type enums and keeps no state.
 */
#include "qbasic/Parser/Expressions/OperatorRules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace QBasic::Parser
{

using Program::EBinaryOperator;
using Program::EPrimitiveType;
using Program::EUnaryOperator;
using Program::IsIntegralType;
using Program::IsNumericType;
using Program::WiderNumericType;

namespace
{

// The text of every binary operator except + and -; the lookup compares exactly, so a lower-case
// spelling finds nothing.
constexpr std::array<std::pair<std::string_view, EBinaryOperator>, 14> OperatorTexts = {{
    {"^", EBinaryOperator::Power},
    {"*", EBinaryOperator::Multiply},
    {"/", EBinaryOperator::Divide},
    {"\\", EBinaryOperator::IntegerDivide},
    {"MOD", EBinaryOperator::Modulo},
    {"AND", EBinaryOperator::And},
    {"OR", EBinaryOperator::Or},
    {"XOR", EBinaryOperator::Xor},
    {"=", EBinaryOperator::Equal},
    {"<>", EBinaryOperator::NotEqual},
    {"<", EBinaryOperator::Less},
    {"<=", EBinaryOperator::LessOrEqual},
    {">", EBinaryOperator::Greater},
    {">=", EBinaryOperator::GreaterOrEqual},
}};

} // namespace

std::int32_t BinaryOperatorPrecedence(EBinaryOperator aOperator)
{
    switch (aOperator)
    {
    // Example: in 2 + 3 * 4 ^ 2 the power (6) binds first, then the multiply (5), then the add
    // (2); integer division and MOD each sit on their own level below multiply.
    case EBinaryOperator::Power:
        return 6;
    case EBinaryOperator::Multiply:
    case EBinaryOperator::Divide:
        return 5;
    case EBinaryOperator::IntegerDivide:
        return 4;
    case EBinaryOperator::Modulo:
        return 3;
    case EBinaryOperator::Add:
    case EBinaryOperator::Concatenate:
    case EBinaryOperator::Subtract:
        return 2;
    case EBinaryOperator::Equal:
    case EBinaryOperator::NotEqual:
    case EBinaryOperator::Less:
    case EBinaryOperator::LessOrEqual:
    case EBinaryOperator::Greater:
    case EBinaryOperator::GreaterOrEqual:
        return 1;
    case EBinaryOperator::And:
    case EBinaryOperator::Or:
    case EBinaryOperator::Xor:
        return 0;
    }
    return 0;
}

std::optional<EPrimitiveType> BinaryOperatorResultType(EBinaryOperator aOperator, EPrimitiveType aLeft,
                                                       EPrimitiveType aRight)
{
    const bool numeric = IsNumericType(aLeft) && IsNumericType(aRight);
    const bool strings = aLeft == EPrimitiveType::String && aRight == EPrimitiveType::String;
    switch (aOperator)
    {
    case EBinaryOperator::Add:
    case EBinaryOperator::Power:
    case EBinaryOperator::Subtract:
    case EBinaryOperator::Multiply:
        // Numeric operands combine into the wider of the two types; a string operand makes Add a
        // type error, because joining strings is the separate Concatenate operator.
        return numeric ? std::optional(WiderNumericType(aLeft, aRight)) : std::nullopt;
    case EBinaryOperator::Concatenate:
        // Only two strings: a number on either side could only fail at run time.
        return strings ? std::optional(EPrimitiveType::String) : std::nullopt;
    case EBinaryOperator::Divide:
        // Division yields Single even for two Integers, so 7 / 2 is typed Single.
        return numeric ? std::optional(EPrimitiveType::Single) : std::nullopt;
    case EBinaryOperator::IntegerDivide:
    case EBinaryOperator::Modulo:
        if (!numeric)
        {
            return std::nullopt;
        }
        return aLeft == EPrimitiveType::Integer && aRight == EPrimitiveType::Integer ? EPrimitiveType::Integer
                                                                                     : EPrimitiveType::Long;
    case EBinaryOperator::And:
    case EBinaryOperator::Or:
    case EBinaryOperator::Xor:
        return IsIntegralType(aLeft) && IsIntegralType(aRight) ? std::optional(WiderNumericType(aLeft, aRight)) : std::nullopt;
    case EBinaryOperator::Equal:
    case EBinaryOperator::NotEqual:
        // Equality takes two numbers or two strings and yields an Integer truth value; a number
        // compared with a string is a type error.
        return numeric || strings ? std::optional(EPrimitiveType::Integer) : std::nullopt;
    case EBinaryOperator::Less:
    case EBinaryOperator::LessOrEqual:
    case EBinaryOperator::Greater:
    case EBinaryOperator::GreaterOrEqual:
        // Ordering accepts numbers only, so two strings cannot be compared with < or >.
        return numeric ? std::optional(EPrimitiveType::Integer) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<EPrimitiveType> UnaryOperatorResultType(EUnaryOperator aOperator, EPrimitiveType aOperand)
{
    // Negate needs a numeric operand and every other unary operator an integral one; the result
    // keeps the operand's type.
    const bool suits = aOperator == EUnaryOperator::Negate ? IsNumericType(aOperand) : IsIntegralType(aOperand);
    return suits ? std::optional(aOperand) : std::nullopt;
}

std::optional<EBinaryOperator> BinaryOperatorFromText(std::string_view aText)
{
    const auto found =
        std::find_if(OperatorTexts.begin(), OperatorTexts.end(), [aText](const auto& aEntry) { return aEntry.first == aText; });
    return found == OperatorTexts.end() ? std::nullopt : std::optional(found->second);
}

bool CanConvert(EPrimitiveType aFrom, EPrimitiveType aTo)
{
    // A reference or array-reference target accepts a source of any type.
    if (aTo == EPrimitiveType::ArrayReference || aTo == EPrimitiveType::Reference)
    {
        return true;
    }
    if (IsNumericType(aTo))
    {
        return IsNumericType(aFrom);
    }
    // Otherwise only String to String is allowed, so Integer to String and String to Integer both
    // fail.
    return aFrom == EPrimitiveType::String && aTo == EPrimitiveType::String;
}

} // namespace QBasic::Parser
