/*
 * Evaluates operators, conversions and built-in functions for the interpreter. Operators and
 * conversions go to mOperators, and Reported copies their error to the evaluator state when they
 * fail. BuiltinFunction dispatches each built-in to a Function method, which either writes aResult
 * and returns true, or reports through Fail and returns false. Files, keys and the command line
 * come from IEvaluatorState. One process-wide Mersenne Twister serves RND and SeedRandom.
 */
#include "qbasic/Interpreter/CEvaluator.h"

#include "qbasic/Program/CNumberRules.h"
#include "qbasic/Program/Limits.h"
#include "qbasic/System/IFileSystem.h"
#include "util/Contracts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace QBasic::Interpreter
{

using Program::CValue;
using Program::EBinaryOperator;
using Program::EBuiltinFunction;
using Program::EPrimitiveType;
using Program::EUnaryOperator;

namespace
{

using Rules = Program::CNumberRules;
constexpr std::int64_t IntegerMin = Rules::IntegerMin;
constexpr std::int64_t IntegerMax = Rules::IntegerMax;
constexpr char Space = ' ';

// BASIC truth values: true is -1 (all bits set), false is 0.
CValue Bool(bool aValue)
{
    return CValue::Integer(aValue ? -1 : 0);
}

// Seeded once from random_device on first use and shared by every evaluator; SeedRandom reseeds it
// for repeatable runs.
std::mt19937& RandomGenerator()
{
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

// What INKEY$ returns for each key: extended keys are a zero byte and the scan code.
const CValue& KeyText(EKey aKey)
{
    // Indexed by EKey's underlying value, so the order of entries must follow EKey's enumerators.
    static const std::array<CValue, 7> texts{
        CValue::String({'\0', 'K'}), CValue::String({'\0', 'M'}), CValue::String({'\0', 'H'}),
        CValue::String({'\0', 'P'}), CValue::String({'\r'}),      CValue::String({'\0', 'S'}),
        CValue::String({'\x1b'}),
    };
    const auto index = static_cast<std::size_t>(aKey);
    // A key outside the seven entries is a contract failure, not a run-time error.
    Util::Require(index < texts.size(), "a known key");
    return texts[index];
}

// An empty optional means the producer has already reported the error, so nothing is stored and
// false is passed on.
bool Store(std::optional<CValue>&& aValue, CValue& aResult)
{
    if (!aValue)
    {
        return false;
    }
    aResult = std::move(*aValue);
    return true;
}

} // namespace

CEvaluator::CEvaluator(IEvaluatorState& aEvaluatorState) : mEvaluatorState(aEvaluatorState) {}

void CEvaluator::SeedRandom(std::uint32_t aSeed)
{
    RandomGenerator().seed(aSeed);
}

// Always returns empty, so callers can return its result directly.
std::optional<CValue> CEvaluator::Fail(const char* aMessage)
{
    mEvaluatorState.SetError(aMessage);
    return std::nullopt;
}

bool CEvaluator::FitsString(std::size_t aLength)
{
    if (!Program::Limits::FitsString(aLength))
    {
        Fail(Program::Limits::OutOfStringSpace);
        return false;
    }
    return true;
}

// Values are checked in 64 bits before being narrowed, so an overflow is reported instead of
// wrapping.
std::optional<CValue> CEvaluator::CheckInteger(std::int64_t aValue)
{
    if (!Rules::FitsInteger(aValue))
    {
        return Fail(Rules::IntegerOverflow);
    }
    return CValue::Integer(static_cast<std::int32_t>(aValue));
}

// mOperators keeps its own error text, which is copied to the state only when the operation fails.
std::optional<CValue> CEvaluator::Reported(std::optional<CValue>&& aResult)
{
    if (!aResult)
    {
        mEvaluatorState.SetError(mOperators.Error());
    }
    return std::move(aResult);
}

std::optional<CValue> CEvaluator::BinaryOperator(const CValue& aOperand0, const CValue& aOperand1,
                                                 EBinaryOperator aOperator, EPrimitiveType aResultType)
{
    return Reported(mOperators.Binary(aOperand0, aOperand1, aOperator, aResultType));
}

std::optional<CValue> CEvaluator::ConvertTo(EPrimitiveType aTargetType, const CValue& aValue)
{
    return Reported(mOperators.ConvertTo(aTargetType, aValue));
}

std::optional<CValue> CEvaluator::UnaryOperator(EUnaryOperator aOperator, const CValue& aOperand)
{
    return Reported(mOperators.Unary(aOperator, aOperand));
}

// INTEGER and LONG arguments pass straight through; anything else is converted to LONG, and a
// failed conversion is already reported by ConvertTo.
std::optional<std::int32_t> CEvaluator::IntegralArgument(const CValue& aValue)
{
    if (Program::IsIntegralType(aValue.Type()))
    {
        return aValue.IntegralValue();
    }
    const std::optional<CValue> value = ConvertTo(EPrimitiveType::Long, aValue);
    if (!value)
    {
        return std::nullopt;
    }
    return value->IntegralValue();
}

bool CEvaluator::BuiltinFunction(EBuiltinFunction aFunction, std::span<const CValue> aArguments,
                                 CValue& aResult)
{
    // The index is checked before it is read, so a missing argument becomes a contract failure
    // rather than a read past the span.
    const auto argument = [aArguments](std::size_t aIndex) -> const CValue&
    {
        Util::Require(aIndex < aArguments.size(), "the built-in's arguments are all present");
        return aArguments[aIndex];
    };
    switch (aFunction)
    {
    case EBuiltinFunction::Asc:
        return FunctionAsc(argument(0), aResult);
    case EBuiltinFunction::Chr:
        return FunctionChr(argument(0), aResult);
    // CommandLine is read twice, once for the size check and once for the copy.
    case EBuiltinFunction::Command:
        // The host's text, which may be longer than a program's string.
        if (!FitsString(mEvaluatorState.CommandLine().size()))
        {
            return false;
        }
        aResult = CValue::String(mEvaluatorState.CommandLine());
        return true;
    case EBuiltinFunction::EndOfFile:
        return FunctionEOF(argument(0), aResult);
    case EBuiltinFunction::FreeFile:
        return FunctionFreeFile(aResult);
    case EBuiltinFunction::InKey:
        return FunctionInKey(aResult);
    case EBuiltinFunction::Int:
        return FunctionInt(argument(0), aResult);
    case EBuiltinFunction::Len:
        return FunctionLen(argument(0), aResult);
    case EBuiltinFunction::LOF:
        return FunctionLOF(argument(0), aResult);
    case EBuiltinFunction::LTrim:
        return FunctionLTrim(argument(0), aResult);
    case EBuiltinFunction::Mid:
        return FunctionMid(argument(0), argument(1), argument(2), aResult);
    case EBuiltinFunction::Rnd:
        return FunctionRnd(aResult);
    case EBuiltinFunction::RTrim:
        return FunctionRTrim(argument(0), aResult);
    case EBuiltinFunction::Sgn:
        return FunctionSgn(argument(0), aResult);
    case EBuiltinFunction::Space:
        return FunctionSpace(argument(0), aResult);
    case EBuiltinFunction::Str:
        return FunctionStr(argument(0), aResult);
    case EBuiltinFunction::Val:
        return FunctionVal(argument(0), aResult);
    case EBuiltinFunction::VarSeg:
        // The argument itself is the result, unchanged.
        aResult = argument(0);
        return true;
    }
    // Reached only by a value outside the enumerators.
    Util::Require(false, "a known built-in function");
    return false;
}

bool CEvaluator::FunctionAsc(const CValue& aString, CValue& aResult)
{
    // Fails both for a non-string and for any other length, so ASC("") is an error.
    if (aString.Type() != EPrimitiveType::String || aString.StringValue().size() != 1)
    {
        Fail("Expected string of length 1.");
        return false;
    }
    // Going through unsigned char keeps codes 128 to 255 positive.
    aResult = CValue::Integer(static_cast<unsigned char>(aString.StringValue()[0]));
    return true;
}

bool CEvaluator::FunctionChr(const CValue& aCode, CValue& aResult)
{
    const std::optional<std::int32_t> code = IntegralArgument(aCode);
    if (!code)
    {
        return false;
    }
    // A mistake of the program, not of the interpreter: reported like every run-time error.
    if (!IsCharacterCode(*code))
    {
        Fail(IllegalFunctionCall);
        return false;
    }
    aResult = CValue::OneByte(static_cast<std::uint8_t>(*code));
    return true;
}

bool CEvaluator::FunctionEOF(const CValue& aFileNumber, CValue& aResult)
{
    const std::optional<std::int32_t> number = IntegralArgument(aFileNumber);
    bool isEOF = false;
    // Fails on a failed conversion and whenever the file system refuses the number; no message is
    // set here.
    if (!number || !mEvaluatorState.FileSystem().EndOfFile(*number, isEOF))
    {
        return false;
    }
    aResult = Bool(isEOF);
    return true;
}

bool CEvaluator::FunctionFreeFile(CValue& aResult)
{
    return Store(CheckInteger(mEvaluatorState.FileSystem().FreeFile()), aResult);
}

bool CEvaluator::FunctionInKey(CValue& aResult)
{
    EKey key{};
    if (!mEvaluatorState.GetKey(key))
    {
        return false;
    }
    aResult = KeyText(key);
    return true;
}

bool CEvaluator::FunctionInt(const CValue& aNumber, CValue& aResult)
{
    // INT of an INTEGER or LONG returns it unchanged, keeping its type.
    if (Program::IsIntegralType(aNumber.Type()))
    {
        aResult = aNumber;
        return true;
    }
    if (aNumber.Type() != EPrimitiveType::Single)
    {
        Fail("Unable to convert value to integer.");
        return false;
    }
    // floor rounds toward negative infinity, so INT(-2.5) is -3 and INT(2.5) is 2.
    const double floor = std::floor(static_cast<double>(aNumber.SingleValue()));
    // Written as a negation so that NaN fails too: every comparison with NaN is false.
    if (!(floor >= IntegerMin && floor <= IntegerMax))
    {
        Fail("Integer value out of range.");
        return false;
    }
    aResult = CValue::Integer(static_cast<std::int32_t>(floor));
    return true;
}

bool CEvaluator::FunctionLen(const CValue& aString, CValue& aResult)
{
    return Store(CheckInteger(static_cast<std::int64_t>(aString.StringValue().size())), aResult);
}

bool CEvaluator::FunctionLOF(const CValue& aFileNumber, CValue& aResult)
{
    const std::optional<std::int32_t> number = IntegralArgument(aFileNumber);
    std::int32_t length = 0;
    if (!number || !mEvaluatorState.FileSystem().LOF(*number, length))
    {
        return false;
    }
    aResult = CValue::Long(length);
    return true;
}

bool CEvaluator::FunctionLTrim(const CValue& aString, CValue& aResult)
{
    const CByteString& text = aString.StringValue();
    const std::size_t first = text.find_first_not_of(Space);
    // With no leading spaces the same value is reused without a copy, and all spaces give an empty
    // string; for example, "  ab" has first = 2 and gives "ab".
    aResult = first == 0 ? aString
                         : CValue::String(first == CByteString::npos ? CByteString() : text.substr(first));
    return true;
}

bool CEvaluator::FunctionRTrim(const CValue& aString, CValue& aResult)
{
    const CByteString& text = aString.StringValue();
    const std::size_t last = text.find_last_not_of(Space);
    // For example, "ab  " has last = 1 and keeps length 2; an all-space or empty string gives npos
    // and length 0.
    const std::size_t length = last == CByteString::npos ? 0 : last + 1;
    aResult = length == text.size() ? aString : CValue::String(text.substr(0, length));
    return true;
}

bool CEvaluator::FunctionMid(const CValue& aString, const CValue& aStart, const CValue& aLength,
                             CValue& aResult)
{
    const std::optional<std::int32_t> start = IntegralArgument(aStart);
    const std::optional<std::int32_t> length = IntegralArgument(aLength);
    if (!start || !length)
    {
        return false;
    }
    if (!Substring(aString.StringValue(), *start, *length, aResult))
    {
        Fail(InvalidSubstringRange);
        return false;
    }
    return true;
}

bool CEvaluator::Substring(const CByteString& aText, std::int32_t aStart, std::int32_t aLength, CValue& aResult)
{
    // The end is summed in 64 bits, so start plus length cannot overflow. For "HELLO", start 2 and
    // length 3 give 1 + 3 = 4 ≤ 5 and the result "ELL". Start 6 with length 0 gives 5 ≤ 5 and an
    // empty string. Start 0 always fails.
    if (aStart < 1 || aLength < 0 ||
        static_cast<std::int64_t>(aStart) - 1 + aLength > static_cast<std::int64_t>(aText.size()))
    {
        return false;
    }
    // One byte, the usual way to walk a string, comes from the table and allocates nothing.
    aResult = aLength == 1 ? CValue::OneByte(static_cast<std::uint8_t>(aText[static_cast<std::size_t>(aStart - 1)]))
                           : CValue::String(aText.substr(static_cast<std::size_t>(aStart - 1),
                                                         static_cast<std::size_t>(aLength)));
    return true;
}

bool CEvaluator::FunctionRnd(CValue& aResult)
{
    // The top 24 bits of a draw fill a SINGLE's mantissa exactly: uniform in [0, 1), never 1.
    constexpr float Scale = 1.0f / 16777216.0f;
    // mt19937 yields 32 bits, and >> 8 leaves 0..16777215, each exactly representable as a float.
    // The largest is 16777215 / 16777216, just below 1.
    aResult = CValue::Single(static_cast<float>(RandomGenerator()() >> 8) * Scale);
    return true;
}

bool CEvaluator::FunctionSgn(const CValue& aNumber, CValue& aResult)
{
    // Decided by the sign itself, so SGN(0.25) is 1 rather than the sign of a rounded value.
    if (aNumber.Type() == EPrimitiveType::Single)
    {
        const float value = aNumber.SingleValue();
        aResult = CValue::Integer(value > 0.0f ? 1 : (value < 0.0f ? -1 : 0));
        return true;
    }
    // A non-SINGLE argument goes through the LONG conversion, which reports its own failure.
    const std::optional<std::int32_t> value = IntegralArgument(aNumber);
    if (!value)
    {
        return false;
    }
    aResult = CValue::Integer(*value > 0 ? 1 : (*value < 0 ? -1 : 0));
    return true;
}

bool CEvaluator::FunctionSpace(const CValue& aCount, CValue& aResult)
{
    const std::optional<std::int32_t> count = IntegralArgument(aCount);
    if (!count)
    {
        return false;
    }
    // A negative count is reported before the string-space check, since it has no size_t length.
    if (*count < 0)
    {
        Fail("Expected non-negative integer.");
        return false;
    }
    if (!FitsString(static_cast<std::size_t>(*count)))
    {
        return false;
    }
    aResult = CValue::String(CByteString(static_cast<std::size_t>(*count), Space));
    return true;
}

bool CEvaluator::FunctionStr(const CValue& aNumber, CValue& aResult)
{
    const std::optional<std::int32_t> value = IntegralArgument(aNumber);
    if (!value)
    {
        return false;
    }
    // Digits of the magnitude, written backwards; the magnitude of the most negative LONG
    // needs 64 bits.
    std::int64_t magnitude = *value < 0 ? -static_cast<std::int64_t>(*value) : *value;
    // Twelve characters hold the ten digits of any 32-bit magnitude.
    std::array<char, 12> digits{};
    std::size_t count = 0;
    do
    {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    CByteString text;
    text.reserve(count + 1);
    // A non-negative number takes a leading space where a negative one takes its minus sign. For
    // example, 42 gives " 42", and -42 stores digits '2', '4' and gives "-42".
    text.push_back(*value < 0 ? '-' : Space);
    while (count > 0)
    {
        text.push_back(digits[--count]);
    }
    aResult = CValue::String(std::move(text));
    return true;
}

bool CEvaluator::FunctionVal(const CValue& aString, CValue& aResult)
{
    const CByteString& text = aString.StringValue();
    std::int64_t value = 0;
    // The first pass rejects any non-digit, including a sign, space or decimal point, before
    // anything is accumulated; an empty string passes and gives 0.
    for (const char byte : text)
    {
        if (byte < '0' || byte > '9')
        {
            Fail("Invalid numeric character.");
            return false;
        }
    }
    for (const char byte : text)
    {
        // Saturates above the INTEGER range: any such value is reported the same way.
        value = std::min<std::int64_t>(value * 10 + (byte - '0'), IntegerMax + 1);
    }
    // For example, "99999" saturates at IntegerMax + 1, and CheckInteger then reports it as an
    // INTEGER overflow.
    return Store(CheckInteger(value), aResult);
}

} // namespace QBasic::Interpreter
