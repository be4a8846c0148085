// The float texts against the standard library's own conversions, where the library
// has them (not the WebAssembly build's; see tests/util/CMakeLists.txt).
#include "util/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{

float FromBits(std::uint32_t aBits)
{
    float value = 0.0F;
    std::memcpy(&value, &aBits, sizeof value);
    return value;
}

std::string StandardText(float aValue)
{
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), aValue);
    return std::string(text, result.ptr);
}

// Powers of two (where the floats below lie closer than those above) and a spread of
// other floats, positive and negative, subnormal to the largest.
TEST(FloatTextStandard, ShortestTextMatchesToChars)
{
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent)
    {
        for (const std::uint32_t mantissa : {0U, 1U, 0x7FFFFFU})
        {
            const float value = FromBits(exponent << 23 | mantissa);
            ASSERT_EQ(Util::ShortestText(value), StandardText(value));
            ASSERT_EQ(Util::ShortestText(-value), StandardText(-value));
        }
    }
    for (std::uint32_t bits = 0; bits < 0x7F800000U; bits += 0x13C6FU)
    {
        const float value = FromBits(bits);
        ASSERT_EQ(Util::ShortestText(value), StandardText(value)) << bits;
    }
}

TEST(FloatTextStandard, ReadFloatMatchesFromChars)
{
    for (std::uint32_t bits = 0; bits < 0x7F800000U; bits += 0x3D09U)
    {
        char text[64];
        // Nine significant digits, not always the float's own shortest text, so that
        // the rounding of a text between two floats is compared too.
        const int length =
            std::snprintf(text, sizeof text, "%.8e", static_cast<double>(FromBits(bits)) * 1.0000001);
        float expected = 0.0F;
        const auto standard = std::from_chars(text, text + length, expected);
        float read = 0.0F;
        const bool ok = Util::ReadFloat(std::string_view(text, static_cast<std::size_t>(length)), read);
        ASSERT_EQ(ok, standard.ec == std::errc() && standard.ptr == text + length) << text;
        if (ok)
        {
            ASSERT_EQ(read, expected) << text;
        }
    }
}

} // namespace
