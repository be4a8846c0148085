#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace QBasic::Program
{

// The dialect's number rules in one place: the ranges of INTEGER and LONG, how a SINGLE
// rounds to them and the messages of a value that does not fit. Constant folding and every
// way of executing code use these, so a folded constant and a computed value can never
// disagree. All inline: the machine's typed operations run them on every step.
class CNumberRules
{
public:
    static constexpr std::int64_t IntegerMin = -32768;
    static constexpr std::int64_t IntegerMax = 32767;
    static constexpr std::int64_t LongMin = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t LongMax = std::numeric_limits<std::int32_t>::max();

    static constexpr const char* IntegerOverflow = "Integer value out of range.";
    static constexpr const char* LongOverflow = "Long value out of range.";
    static constexpr const char* DivisionByZero = "Division by 0.";

    static bool FitsInteger(std::int64_t aValue) { return aValue >= IntegerMin && aValue <= IntegerMax; }
    static bool FitsLong(std::int64_t aValue) { return aValue >= LongMin && aValue <= LongMax; }

    // Halves go away from zero: 2.5 gives 3, -2.5 gives -3.
    static double Round(float aValue) { return std::round(static_cast<double>(aValue)); }

    // A SINGLE rounded to an INTEGER or a LONG; empty when the result does not fit (NaN never
    // fits: the tests are written so that it fails them).
    static std::optional<std::int32_t> SingleToInteger(float aValue)
    {
        const double rounded = Round(aValue);
        if (!(rounded >= static_cast<double>(IntegerMin) && rounded <= static_cast<double>(IntegerMax)))
        {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(rounded);
    }
    static std::optional<std::int32_t> SingleToLong(float aValue)
    {
        const double rounded = Round(aValue);
        if (!(rounded >= static_cast<double>(LongMin) && rounded <= static_cast<double>(LongMax)))
        {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(rounded);
    }
};

} // namespace QBasic::Program
