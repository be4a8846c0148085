/*
 * Tests CColour's integer constructor, which splits 0xRRGGBB into channels from 0 to 1, and Int(),
 * which returns the bytes in the reverse order. It also checks that equality is an exact float
 * comparison and that channels or integers out of range throw a contract violation.
 */
#include "engine/Kestrel/CColour.h"

#include "util/Contracts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using Kestrel::CColour;

TEST(Colour, IntegerConstructorSplitsRedGreenBlueAndIntReversesTheBytes)
{
    const CColour colour(0x336699);
    // 0x33 is 51, and 51 / 255 gives 0.2.
    EXPECT_FLOAT_EQ(colour.R, 0.2f);
    EXPECT_FLOAT_EQ(colour.G, 0.4f);
    EXPECT_FLOAT_EQ(colour.B, 0.6f);
    EXPECT_EQ(colour.Int(), 0x996633);
    EXPECT_EQ(CColour(0xFFFFFF).Int(), 0xFFFFFF);
    EXPECT_EQ(CColour().Int(), 0);
}

TEST(Colour, EqualityIsExactAndNeverHoldsForNaN)
{
    EXPECT_EQ(CColour(0.2f, 0.4f, 0.6f), CColour(0.2f, 0.4f, 0.6f));
    EXPECT_NE(CColour(0.2f, 0.4f, 0.6f), CColour(0.2f, 0.4f, 0.60001f));
    CColour notANumber;
    notANumber.G = std::nanf("");
    // A NaN channel makes a colour unequal even to itself.
    EXPECT_NE(notANumber, notANumber);
}

TEST(Colour, ChannelsOutsideTheirRangeAreContractViolations)
{
    EXPECT_THROW(CColour(1.01f, 0.0f, 0.0f), Util::CContractViolation);
    EXPECT_THROW(CColour(0.0f, -0.01f, 0.0f), Util::CContractViolation);
    EXPECT_THROW(CColour(0.0f, 0.0f, std::nanf("")), Util::CContractViolation);
    // 0x1000000 is one past the largest 24-bit value.
    EXPECT_THROW(CColour(0x1000000), Util::CContractViolation);
    EXPECT_THROW(CColour(-1), Util::CContractViolation);
}

} // namespace
