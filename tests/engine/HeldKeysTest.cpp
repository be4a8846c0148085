/*
 * Tests that repeated presses of one code make one held key, that Release is true only for a key
 * still held, and that ReleaseAll lists held keys in first-press order and leaves the set empty.
 */
#include "engine/Platform/CHeldKeys.h"

#include <gtest/gtest.h>

namespace
{

TEST(HeldKeysTest, RepeatedPressesAreOneHeldKeyAndEachReleaseCountsOnce)
{
    Platform::CHeldKeys keys;
    keys.Press(0x27);
    keys.Press(0x27); // the platform's repeat
    keys.Press(0x26);
    EXPECT_TRUE(keys.Release(0x27));
    EXPECT_FALSE(keys.Release(0x27));
    EXPECT_FALSE(keys.Release(0x28)) << "never pressed";
    EXPECT_TRUE(keys.IsHeld(0x26));
}

TEST(HeldKeysTest, ReleasingAllGivesTheHeldKeysInTheOrderPressedAndLeavesNone)
{
    Platform::CHeldKeys keys;
    keys.Press(0x28);
    keys.Press(0x0D);
    keys.Press(0x28);
    EXPECT_EQ(keys.ReleaseAll(), (std::vector<std::uint32_t>{0x28, 0x0D}));
    EXPECT_TRUE(keys.ReleaseAll().empty());
    EXPECT_FALSE(keys.IsHeld(0x28));
}

} // namespace
