#include "util/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Util
{

namespace
{

// A positive decimal d.ddd x 10^mExponent, its significant digits in mDigits.
struct SDecimal
{
    std::string mDigits;
    int mExponent = 0;
};

std::string ScientificText(const SDecimal& aDecimal)
{
    std::string text(1, aDecimal.mDigits[0]);
    if (aDecimal.mDigits.size() > 1)
    {
        text += "." + aDecimal.mDigits.substr(1);
    }
    const int magnitude = std::abs(aDecimal.mExponent);
    text += aDecimal.mExponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
    {
        text += '0';
    }
    return text + std::to_string(magnitude);
}

std::string FixedText(const SDecimal& aDecimal)
{
    const std::string& digits = aDecimal.mDigits;
    const int count = static_cast<int>(digits.size());
    const int exponent = aDecimal.mExponent;
    if (exponent < 0)
    {
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (exponent >= count - 1)
    {
        return digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    }
    const auto point = static_cast<std::size_t>(exponent + 1);
    return digits.substr(0, point) + "." + digits.substr(point);
}

bool ReadsBackAs(const SDecimal& aDecimal, float aValue)
{
    return std::strtof(ScientificText(aDecimal).c_str(), nullptr) == aValue;
}

// aValue rounded to aDigits significant digits, the nearest such decimal.
SDecimal Nearest(float aValue, int aDigits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", aDigits - 1, static_cast<double>(aValue));
    const std::string_view written(text);
    const std::size_t e = written.find('e');
    SDecimal decimal;
    for (const char c : written.substr(0, e))
    {
        if (c != '.')
        {
            decimal.mDigits += c;
        }
    }
    decimal.mExponent = std::atoi(text + e + 1);
    return decimal;
}

// The decimal of as many digits one step up (aStep 1) or down (-1) from aDecimal.
SDecimal Neighbour(SDecimal aDecimal, int aStep)
{
    std::string& digits = aDecimal.mDigits;
    std::size_t i = digits.size();
    while (i > 0)
    {
        --i;
        const char limit = aStep > 0 ? '9' : '0';
        if (digits[i] != limit)
        {
            digits[i] = static_cast<char>(digits[i] + aStep);
            break;
        }
        digits[i] = aStep > 0 ? '0' : '9';
    }
    if (aStep > 0 && digits[0] == '0')
    {
        // 9.99 up one step: 1.00 of the next decade.
        digits[0] = '1';
        ++aDecimal.mExponent;
    }
    else if (aStep < 0 && digits[0] == '0')
    {
        // 1.00 down one step: 9.99 of the decade below.
        digits.assign(digits.size(), '9');
        --aDecimal.mExponent;
    }
    return aDecimal;
}

// The fewest digits that read back as aValue (positive and finite); among decimals of
// that many digits, the nearest. Nine digits always read back as the same float.
SDecimal ShortestDecimal(float aValue)
{
    for (int digits = 1;; ++digits)
    {
        const SDecimal nearest = Nearest(aValue, digits);
        if (ReadsBackAs(nearest, aValue))
        {
            return nearest;
        }
        // Just above a power of two the floats below lie closer than those above, so
        // the nearest decimal can miss where the next one on the far side still reads back.
        const bool below = std::strtof(ScientificText(nearest).c_str(), nullptr) < aValue;
        const SDecimal other = Neighbour(nearest, below ? 1 : -1);
        if (ReadsBackAs(other, aValue))
        {
            return other;
        }
    }
}

bool IsDigit(char aChar)
{
    return aChar >= '0' && aChar <= '9';
}

// The length of the run of digits at aText[aAt], and whether any of them is not 0.
std::size_t Digits(std::string_view aText, std::size_t aAt, bool& aNonZero)
{
    std::size_t end = aAt;
    while (end < aText.size() && IsDigit(aText[end]))
    {
        aNonZero = aNonZero || aText[end] != '0';
        ++end;
    }
    return end - aAt;
}

} // namespace

std::string ShortestText(float aValue)
{
    const std::string sign = std::signbit(aValue) ? "-" : "";
    if (std::isnan(aValue))
    {
        return sign + "nan";
    }
    if (std::isinf(aValue))
    {
        return sign + "inf";
    }
    if (aValue == 0.0F)
    {
        return sign + "0";
    }
    const SDecimal decimal = ShortestDecimal(std::fabs(aValue));
    const std::string fixed = FixedText(decimal);
    const std::string scientific = ScientificText(decimal);
    if (scientific.size() < fixed.size())
    {
        return sign + scientific;
    }
    if (decimal.mExponent < static_cast<int>(decimal.mDigits.size()) - 1)
    {
        return sign + fixed;
    }
    // A whole number written in full shows its exact value, as std::to_chars does: no
    // longer than the shortest digits padded with zeros, and a float is exact in a double.
    char whole[48];
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(aValue));
    return whole;
}

bool ReadFloat(std::string_view aText, float& aValue)
{
    std::size_t at = aText.empty() || aText[0] != '-' ? 0 : 1;
    bool nonZero = false;
    std::size_t mantissa = Digits(aText, at, nonZero);
    at += mantissa;
    if (at < aText.size() && aText[at] == '.')
    {
        const std::size_t fraction = Digits(aText, at + 1, nonZero);
        mantissa += fraction;
        at += 1 + fraction;
    }
    if (mantissa == 0)
    {
        return false;
    }
    if (at < aText.size() && (aText[at] == 'e' || aText[at] == 'E'))
    {
        ++at;
        if (at < aText.size() && (aText[at] == '+' || aText[at] == '-'))
        {
            ++at;
        }
        bool ignored = false;
        const std::size_t exponent = Digits(aText, at, ignored);
        if (exponent == 0)
        {
            return false;
        }
        at += exponent;
    }
    if (at != aText.size())
    {
        return false;
    }
    const float value = std::strtof(std::string(aText).c_str(), nullptr);
    if (std::isinf(value) || (value == 0.0F && nonZero))
    {
        return false;
    }
    aValue = value;
    return true;
}

} // namespace Util
