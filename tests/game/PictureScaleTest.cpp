/*
 * Checks the scale between layout pixels and picture pixels: a scale built from 960 by 576 is the
 * identity, and results round to the nearest whole pixel both ways.
 */
#include "game/Render/CPictureScale.h"

#include <gtest/gtest.h>

namespace
{

TEST(PictureScaleTest, LayoutPixelsBecomePicturePixelsRoundedAndBack)
{
    const Render::CPictureScale natural(960, 576);
    EXPECT_EQ(natural(375), 375);
    const Render::CPictureScale fullScreen(1600, 960); // five times the game's screen
    EXPECT_EQ(fullScreen(27), 45);
    EXPECT_EQ(fullScreen(400), 667);   // 666.67
    EXPECT_EQ(fullScreen(-200), -333); // scrolling up
    EXPECT_EQ(fullScreen.ToLayout(1600), 960);
    const Render::CPictureScale small(640, 384);
    EXPECT_EQ(small(13), 9); // 8.67
    // Nine picture pixels are 13.5 layout pixels, which rounds up to 14, so a round trip need not
    // give back 13.
    EXPECT_EQ(small.ToLayout(9), 14);
    EXPECT_NE(small, natural);
}

} // namespace
