/*
 * Converts literal tokens to values lazily and caches the result. GetValue runs ComputeValue once,
 * which dispatches on the token type. Integer literals go through NumberValue and ParseInt,
 * fixed-point text goes through ReadFloat, and string literals go through the code page 437
 * encoder with a length check. Conversion failures are thrown as std::runtime_error.
 */
#include "qbasic/Parser/CToken.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Program/CNumberRules.h"
#include "qbasic/Program/Limits.h"
#include "util/Contracts.h"
#include "util/FloatText.h"

#include <stdexcept>

namespace QBasic::Parser
{

using Program::CValue;

namespace
{

// Letters map case-insensitively to 10 to 35, so 'f' and 'F' give 15 and 'G' gives 16; -1 marks a
// non-digit.
std::int32_t DigitValue(char aChar)
{
    if (aChar >= '0' && aChar <= '9')
    {
        return aChar - '0';
    }
    if (aChar >= 'A' && aChar <= 'Z')
    {
        return aChar - 'A' + 10;
    }
    if (aChar >= 'a' && aChar <= 'z')
    {
        return aChar - 'a' + 10;
    }
    return -1;
}

} // namespace

CToken::CToken(ETokenType aType, std::string aText, std::int32_t aLine, std::int32_t aPos)
    : mType(aType), mText(std::move(aText)), mLine(aLine), mPos(aPos)
{
    Util::Require(!mText.empty() || mType == ETokenType::StringLiteral || mType == ETokenType::Newline,
                  "only string literals and line ends have an empty text");
    Util::Require(aLine >= 0 && aPos >= 0, "token positions are not negative");
}

CValue CToken::GetValue(const CCP437Encoder& aCP437Encoder)
{
    // A separate flag is needed because a cached value may be null; a throw leaves the flag unset,
    // so the next call retries.
    if (!mValueComputed)
    {
        mValue = ComputeValue(aCP437Encoder);
        mValueComputed = true;
    }
    return mValue;
}

CValue CToken::ComputeValue(const CCP437Encoder& aCP437Encoder) const
{
    switch (mType)
    {
    case ETokenType::Number:
        return NumberValue();
    case ETokenType::NumberFixed:
        return NumberFixedValue();
    case ETokenType::StringLiteral: {
        CByteString bytes = aCP437Encoder.Encode(mText);
        // No string of the language is longer, however it is made; a literal is refused
        // where it stands rather than failing later, where it is measured.
        if (!Program::Limits::FitsString(bytes.size()))
        {
            throw std::runtime_error(Program::Limits::OutOfStringSpace);
        }
        return CValue::String(std::move(bytes));
    }
    default:
        // The return after Require keeps every path returning a value.
        Util::Require(false, "only literal tokens have a value");
        return {};
    }
}

CValue CToken::NumberValue() const
{
    std::string_view digits = mText;
    const bool negative = digits.front() == '-';
    if (negative)
    {
        digits.remove_prefix(1);
    }
    std::int32_t radix = 10;
    if (!digits.empty() && digits.front() == '&')
    {
        // Only 'H' selects base 16; the tokeniser otherwise builds &O, which gives base 8.
        radix = digits.size() > 1 && digits[1] == 'H' ? 16 : 8;
        digits.remove_prefix(std::min<std::size_t>(2, digits.size()));
    }
    const char suffix = mText.back();
    // Suffixes are stripped only from decimal text; in hex a trailing letter is a digit.
    const bool suffixed = radix == 10 && (suffix == '%' || suffix == '&');
    if (suffixed)
    {
        digits.remove_suffix(1);
    }
    // Two's complement negation in unsigned arithmetic wraps like the digit parsing.
    const std::uint32_t magnitude = static_cast<std::uint32_t>(ParseInt(radix, digits));
    // For -5 the magnitude 5 becomes 0u - 5, which converts back to -5.
    const auto value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
    // An & suffix forces LONG even for small values: 12& is a LONG 12.
    if (suffixed && suffix == '&')
    {
        return CValue::Long(value);
    }
    if (Program::CNumberRules::FitsInteger(value))
    {
        return CValue::Integer(value);
    }
    // Unsuffixed text too large for INTEGER widens to LONG; with a % suffix the result is the null
    // value.
    return suffixed ? CValue() : CValue::Long(value);
}

CValue CToken::NumberFixedValue() const
{
    float value = 0.0f;
    if (!Util::ReadFloat(mText, value))
    {
        throw std::runtime_error("Invalid fixed-point number " + mText);
    }
    return CValue::Single(value);
}

std::int32_t CToken::ParseInt(std::int32_t aRadix, std::string_view aText)
{
    Util::Require(aRadix >= 2 && aRadix <= 36, "a radix lies between 2 and 36");
    std::uint32_t result = 0;
    for (const char c : aText)
    {
        const std::int32_t digit = DigitValue(c);
        if (digit < 0)
        {
            throw std::runtime_error("Invalid integer character");
        }
        if (digit >= aRadix)
        {
            throw std::runtime_error("Digit out of range");
        }
        // Overflow wraps modulo 2^32: &HFFFFFFFF accumulates to 4294967295, which converts to -1.
        result = result * static_cast<std::uint32_t>(aRadix) + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(result);
}

} // namespace QBasic::Parser
