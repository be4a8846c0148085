/*
 * Checks Util::ShortestText against fixed expected texts and by reading each text back through
 * Util::ReadFloat, and checks which decimal texts ReadFloat accepts, what float each gives, and
 * that a refused text leaves the output as it was.
 */
#include "util/FloatText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace
{

// The table fixes which notation wins: "1e+06" beats "1000000" and "1e-04" beats "0.0001", while
// "0.001" and "1e-03" are both five characters and the fixed form is expected, so a tie goes to
// fixed notation.
TEST(FloatText, ShortestTextPicksTheShorterNotation)
{
    const struct
    {
        float mValue;
        const char* mText;
    } cases[] = {
        {1.0F, "1"},
        {100.0F, "100"},
        {1e6F, "1e+06"},
        {1e-4F, "1e-04"},
        {0.001F, "0.001"},
        {123456.7F, "123456.7"},
        {16777216.0F, "16777216"},
        {1.0F / 3.0F, "0.33333334"},
        {-2.5F, "-2.5"},
        {1e30F, "1e+30"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {0.0F, "0"},
        {-0.0F, "-0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(Util::ShortestText(entry.mValue), entry.mText);
    }
}

// Every float, in steps across all exponents, reads back from its shortest text.
TEST(FloatText, ShortestTextReadsBack)
{
    // Starts at the smallest subnormal and stays below the bit pattern of positive infinity, so
    // every value tried is finite and positive.
    for (std::uint32_t bits = 1; bits < 0x7F800000U; bits += 0x3F1B7U)
    {
        float value = 0.0F;
        std::memcpy(&value, &bits, sizeof value);
        float read = 0.0F;
        ASSERT_TRUE(Util::ReadFloat(Util::ShortestText(value), read)) << Util::ShortestText(value);
        ASSERT_EQ(read, value) << Util::ShortestText(value);
    }
}

TEST(FloatText, ReadFloatTakesDecimalNumbersWithinRange)
{
    const struct
    {
        const char* mText;
        float mValue;
    } numbers[] = {
        {"0", 0.0F},      {"1.5", 1.5F},   {".5", 0.5F},        {"2.", 2.0F},
        {"00012", 12.0F}, {"1E5", 1e5F},   {"2.5e-3", 2.5e-3F}, {"-7e+2", -700.0F},
        {"0.1", 0.1F},    {"1e-45", std::numeric_limits<float>::denorm_min()},
        {"3.4028235e38", std::numeric_limits<float>::max()},
    };
    for (const auto& entry : numbers)
    {
        float value = 0.0F;
        EXPECT_TRUE(Util::ReadFloat(entry.mText, value)) << entry.mText;
        EXPECT_EQ(value, entry.mValue) << entry.mText;
    }

    // Refused: a leading '+' or whitespace, an unfinished exponent, hex, inf and nan, and values
    // out of range either way, such as "3.5e38" above the largest float or "7e-46", which would
    // round to zero.
    for (const char* text :
         {"", "-", ".", "+1", " 1", "1 ", "1.5e", "1e+", "1D5", "0x10", "inf", "nan", "1..2", "1e50", "3.5e38", "1e-50", "7e-46"})
    {
        // Preset to 42 so the check below can see that a refused text writes nothing.
        float value = 42.0F;
        EXPECT_FALSE(Util::ReadFloat(text, value)) << text;
        EXPECT_EQ(value, 42.0F) << text;
    }
}

} // namespace
