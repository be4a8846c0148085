/*
 * Builds plain data: small helpers make CValue operands, and three functions return fresh case
 * vectors on each call. Callers compare the error message, or Describe of the result, with
 * mExpected, so every expectation is written in Describe's format. Binary and comparison cases
 * share SBinaryCase, whose mResultType is the type the operation computes in, not the operands'
 * own type.
 */
#pragma once

// The evaluator's operators as tables of cases: each operation on given values and what it
// gives, a value ("5%", "2.5!", "\"ab\"") or an error message. The evaluator's test runs
// them through the evaluator, and the machine's through its typed operations, so that the
// two arithmetic paths must agree.
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"
#include "qbasic/Program/Expressions/EUnaryOperator.h"

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace QBasic::Interpreter
{

using Program::CValue;
using Program::EBinaryOperator;
using Program::EPrimitiveType;
using Program::EUnaryOperator;

inline CValue I(std::int32_t aValue)
{
    return CValue::Integer(aValue);
}
inline CValue L(std::int32_t aValue)
{
    return CValue::Long(aValue);
}
inline CValue S(float aValue)
{
    return CValue::Single(aValue);
}
inline CValue Text(const char* aValue)
{
    return CValue::String(aValue);
}

// One line per outcome, so that a table states kind, value and message in one string.
inline std::string Describe(const CValue& aValue)
{
    // Uses the stream's default float format of six significant digits, so a SINGLE holding
    // 16777216 reads 1.67772e+07 and 2.5 reads 2.5.
    std::ostringstream text;
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
        text << aValue.IntegralValue() << "%";
        break;
    case EPrimitiveType::Long:
        text << aValue.IntegralValue() << "&";
        break;
    case EPrimitiveType::Single:
        text << aValue.SingleValue() << "!";
        break;
    case EPrimitiveType::String:
        // The bytes go between quotes without escaping, so a 32767-byte result is compared as one
        // long string.
        text << '"' << aValue.StringValue() << '"';
        break;
    // Every other kind gives the same text, so the tables cannot tell those kinds apart.
    default:
        text << "reference";
        break;
    }
    return text.str();
}

// The same operands can pass or fail by mResultType alone: I(32767) + I(1) is out of range as
// INTEGER but gives 32768& as LONG.
struct SBinaryCase
{
    CValue mLeft;
    EBinaryOperator mOperator;
    CValue mRight;
    EPrimitiveType mResultType;
    std::string mExpected;
};

// Has no result type; the typed test runs each unary case in its operand's own type.
struct SUnaryCase
{
    EUnaryOperator mOperator;
    CValue mOperand;
    std::string mExpected;
};

// Returns a new vector on each call, so a caller may append other cases to it.
inline std::vector<SBinaryCase> BinaryOperatorCases()
{
    using enum EBinaryOperator;
    const auto integer = EPrimitiveType::Integer;
    const auto longType = EPrimitiveType::Long;
    const auto single = EPrimitiveType::Single;
    return {
        {I(32767), Add, I(1), integer, "Integer value out of range."},
        {I(32767), Add, I(1), longType, "32768&"},
        {L(2147483647), Add, I(1), longType, "Long value out of range."},
        {L(70000), Add, I(1), integer, "Integer value out of range."}, // the LONG operand converts first
        {S(2.5f), Add, I(1), integer, "4%"},                           // and a SINGLE one is rounded
        {L(16777217), Add, I(0), single, "1.67772e+07!"},
        {I(2), Add, S(0.5f), single, "2.5!"},
        {I(-32768), Subtract, I(1), integer, "Integer value out of range."},
        {I(5), Subtract, I(7), integer, "-2%"},
        {I(300), Multiply, I(300), integer, "Integer value out of range."},
        {I(300), Multiply, I(300), longType, "90000&"},
        {L(65536), Multiply, L(65536), longType, "Long value out of range."},
        {I(-7), IntegerDivide, I(2), integer, "-3%"},
        {L(-7), IntegerDivide, L(2), longType, "-3&"},
        {L(7), IntegerDivide, L(0), longType, "Division by 0."},
        {L(7), Modulo, L(0), longType, "Division by 0."},
        {L(-2147483647), Subtract, L(2), longType, "Long value out of range."},
        {I(-32768), Multiply, I(-1), integer, "Integer value out of range."},
        {S(7.5f), Subtract, S(0.25f), single, "7.25!"},
        {S(1.5f), Multiply, S(-2.0f), single, "-3!"},
        {S(1.0f), Divide, S(0.0f), single, "Division by 0."},
        {I(-32768), IntegerDivide, I(-1), integer, "Integer value out of range."},
        {L(-2147483647 - 1), IntegerDivide, I(-1), longType, "Long value out of range."},
        {I(7), Divide, I(2), single, "3.5!"},
        {I(5), IntegerDivide, I(0), integer, "Division by 0."},
        {I(5), Divide, I(0), single, "Division by 0."},
        {S(2.6f), IntegerDivide, I(2), integer, "1%"}, // operands are rounded first: 3 \ 2
        {I(1), Add, I(1), EPrimitiveType::String, "Unable to convert add result to specified type."},
        {I(1), Multiply, I(1), EPrimitiveType::String,
         "Unable to convert multiply result to specified type."},
        {I(1), Divide, I(1), EPrimitiveType::String, "Unable to convert divide result to specified type."},
        {I(1), Subtract, I(1), EPrimitiveType::String, "Binary operator failed."},
        {Text("a"), Add, I(1), integer, "Unable to convert value to integer."},
        {Text("a"), Add, Text("b"), longType, "Unable to convert value to long."},
        {Text("ab"), Concatenate, Text("cd"), EPrimitiveType::String, "\"abcd\""},
        {Text("ab"), Concatenate, I(1), EPrimitiveType::String, "Binary operator failed."},
        // Strings end at 32767 bytes.
        {CValue::String(CByteString(32766, 'a')), Concatenate, Text("b"), EPrimitiveType::String,
         "\"" + std::string(32766, 'a') + "b\""},
        {CValue::String(CByteString(32767, 'a')), Concatenate, Text("b"), EPrimitiveType::String,
         "Out of string space."},
        {I(2), Power, I(3), integer, "Binary operator failed."},
        {I(-7), Modulo, I(2), integer, "-1%"},
        {I(7), Modulo, I(-2), integer, "1%"},
        {L(100000), Modulo, I(7), longType, "5&"},
        {I(5), Modulo, I(0), integer, "Division by 0."},
        {S(7.0f), Modulo, I(2), longType, "Binary operator failed."},
        {I(-1), And, I(255), integer, "255%"},
        {I(12), Or, I(3), integer, "15%"},
        {I(-1), Xor, I(1), integer, "-2%"},
        {L(-65536), And, I(-1), longType, "-65536&"},
        {Text("a"), Or, I(1), integer, "Binary operator failed."},
    };
}

// Comparisons give an INTEGER: -1 when they hold.
inline std::vector<SBinaryCase> ComparisonCases()
{
    using enum EBinaryOperator;
    const auto integer = EPrimitiveType::Integer;
    // NaN makes =, < and >= all false and only <> true, so a NaN case gives 0 for both an ordering
    // and its opposite.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The two error orders differ: a string on the left against a number fails to compare, while a
    // number on the left fails to convert the string. The messages for = and <> differ as well.
    // Strings take only = and <> here; "a" < "b" fails.
    return {
        {Text("abc"), Equal, Text("abc"), integer, "-1%"},
        {Text("abc"), Equal, Text("abcd"), integer, "0%"},
        {Text("abc"), NotEqual, Text("abcd"), integer, "-1%"},
        {Text(""), Equal, Text(""), integer, "-1%"},
        {I(3), Equal, S(3.0f), integer, "-1%"},
        {L(70000), Equal, I(4464), integer, "0%"}, // compared as LONG, not wrapped to 16 bits
        {S(0.5f), NotEqual, I(0), integer, "-1%"},
        {Text("a"), Equal, I(1), integer, "Unable to compare the specified operand type."},
        {Text("a"), NotEqual, I(1), integer, "Unable to compare (<>) the specified operand type."},
        {I(1), Equal, Text("a"), integer, "Unable to convert value to integer."},
        {S(1.0f), NotEqual, Text("a"), integer, "Unable to convert value to single."},
        {I(1), Less, I(2), integer, "-1%"},
        {L(-70000), Less, I(-5), integer, "-1%"},
        {I(2), LessOrEqual, S(1.5f), integer, "0%"},
        {S(2.5f), Greater, I(2), integer, "-1%"},
        {I(2), GreaterOrEqual, I(2), integer, "-1%"},
        {S(nan), Less, I(1), integer, "0%"},
        {S(nan), GreaterOrEqual, S(nan), integer, "0%"},
        {S(nan), Equal, S(nan), integer, "0%"},
        {S(nan), NotEqual, S(nan), integer, "-1%"},
        {L(16777217), Equal, S(16777216.0f), integer, "-1%"}, // compared as SINGLE, where they are one number
        {Text("a"), Less, Text("b"), integer, "Binary operator failed."},
    };
}

inline std::vector<SUnaryCase> UnaryOperatorCases()
{
    using enum EUnaryOperator;
    // Negate overflows only for INTEGER here: -(-32768) fails, but the most negative LONG negates
    // to itself, -2147483648&. NOT works on the bits in two's complement, so NOT 0 is -1 and NOT
    // -32768 is 32767, and it refuses a SINGLE.
    return {
        {Negate, I(5), "-5%"},
        {Negate, I(-32768), "Integer value out of range."},
        {Negate, L(-2147483647 - 1), "-2147483648&"},
        {Negate, S(1.5f), "-1.5!"},
        {Negate, Text("a"), "Unary operator failed."},
        {Not, I(0), "-1%"},
        {Not, I(-32768), "32767%"},
        {Not, L(0), "-1&"},
        {Not, S(1.0f), "Unary operator failed."},
    };
}

} // namespace QBasic::Interpreter
