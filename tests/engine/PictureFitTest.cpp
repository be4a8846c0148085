#include "engine/Platform/CPictureFit.h"
#include "util/Contracts.h"

#include <gtest/gtest.h>

namespace
{

using SRectangle = Platform::CPictureFit::SRectangle;

TEST(PictureFitTest, TheLargestWholeMultipleOfTheSourceThatFitsIsCentredOnBlack)
{
    // The game: a 320 x 192 screen shown three times over in a 960 x 576 display.
    const Platform::CPictureFit fit(960, 576, 3);
    struct SCase
    {
        std::int32_t mXSize;
        std::int32_t mYSize;
        SRectangle mPicture;
    };
    const SCase cases[] = {
        {960, 576, {0, 0, 960, 576}},       // the natural size: nothing around it
        {1280, 800, {0, 16, 1280, 768}},    // 4x, bands above and below
        {1920, 1080, {160, 60, 1600, 960}}, // 5x: the height limits it
        {1000, 2000, {20, 712, 960, 576}},  // 3x: the width limits it
        {959, 576, {159, 96, 640, 384}},    // one pixel short of 3x gives 2x, not a blur
        {320, 192, {0, 0, 320, 192}},       // 1x
        {700, 191, {191, 0, 318, 191}},     // below 1x: the largest fit of any size
        {160, 500, {0, 202, 160, 96}},      {0, 0, {0, 0, 1, 1}}, // a window of nothing still has a picture
    };
    for (const SCase& each : cases)
    {
        EXPECT_EQ(fit.Fit(each.mXSize, each.mYSize), each.mPicture) << each.mXSize << "x" << each.mYSize;
    }
}

TEST(PictureFitTest, WithoutAPixelScaleTheWholeDisplayIsTheUnit)
{
    const Platform::CPictureFit fit(640, 480, 1);
    EXPECT_EQ(fit.Fit(1280, 1024), (SRectangle{0, 32, 1280, 960}));
    EXPECT_EQ(fit.Fit(1279, 1024), (SRectangle{319, 272, 640, 480}));
}

TEST(PictureFitTest, ADisplayThatIsNoMultipleOfItsPixelScaleIsRefused)
{
    EXPECT_THROW(Platform::CPictureFit(961, 576, 3), Util::CContractViolation);
    EXPECT_THROW(Platform::CPictureFit(960, 576, 0), Util::CContractViolation);
}

} // namespace
