/*
 * Checks a scroll bar's layout from its pixel height, line count, visible count and position: the
 * fixed arrow buttons, the proportional thumb with a minimum size, hit testing of each part, and
 * the mapping from a thumb pixel back to a clamped position.
 */
#include "engine/Platform/CScrollBarGeometry.h"

#include <gtest/gtest.h>

namespace
{

using Platform::CScrollBarGeometry;
using Platform::EScrollBarPart;

// A 232-pixel bar: two 16-pixel arrow buttons around a 200-pixel track.
constexpr int Height = 232;

TEST(ScrollBarGeometryTest, NothingToScrollMeansNoThumb)
{
    // When the line count equals the visible count there is nothing to scroll, so the bar is
    // disabled, the track hits as Outside, and any thumb pixel maps to position 0.
    const CScrollBarGeometry bar(Height, 10, 10, 0);
    EXPECT_FALSE(bar.Enabled());
    EXPECT_EQ(bar.HitTest(100), EScrollBarPart::Outside);
    EXPECT_EQ(bar.HitTest(5), EScrollBarPart::LineUp);
    EXPECT_EQ(bar.HitTest(Height - 1), EScrollBarPart::LineDown);
    EXPECT_EQ(bar.PositionForThumb(150), 0);
}

TEST(ScrollBarGeometryTest, ThumbIsProportionalAndTravelsTheTrack)
{
    // 100 lines, 25 visible: the thumb is a quarter of the track.
    const CScrollBarGeometry top(Height, 100, 25, 0);
    EXPECT_EQ(top.TrackStart(), 16);
    EXPECT_EQ(top.TrackLength(), 200);
    EXPECT_EQ(top.ThumbLength(), 50);
    EXPECT_EQ(top.ThumbStart(), 16);

    const CScrollBarGeometry bottom(Height, 100, 25, 75);
    EXPECT_EQ(bottom.ThumbStart() + bottom.ThumbLength(), 216);

    const CScrollBarGeometry middle(Height, 100, 25, 30);
    // Position 30 of 75 puts the thumb 30 / 75 × (200 - 50) = 60 pixels down the track, so it
    // covers 60 to 109 and the pixels just outside are page up and page down.
    EXPECT_EQ(middle.ThumbStart(), 16 + 60);
    EXPECT_EQ(middle.HitTest(16 + 59), EScrollBarPart::PageUp);
    EXPECT_EQ(middle.HitTest(16 + 60), EScrollBarPart::Thumb);
    EXPECT_EQ(middle.HitTest(16 + 109), EScrollBarPart::Thumb);
    EXPECT_EQ(middle.HitTest(16 + 110), EScrollBarPart::PageDown);
}

TEST(ScrollBarGeometryTest, ThumbKeepsAGrabbableSize)
{
    const CScrollBarGeometry bar(Height, 10000, 20, 0);
    // 20 of 10000 would give a 0.4-pixel thumb, so the minimum is used instead; at the last
    // position, 9980, the thumb still ends at the track's end, 216.
    EXPECT_EQ(bar.ThumbLength(), CScrollBarGeometry::MinThumbLength);
    const CScrollBarGeometry end(Height, 10000, 20, 9980);
    EXPECT_EQ(end.ThumbStart() + end.ThumbLength(), 216);
}

TEST(ScrollBarGeometryTest, DraggingTheThumbMapsBackToPositions)
{
    const CScrollBarGeometry bar(Height, 100, 25, 0);
    for (const int position : {0, 1, 30, 74, 75})
    {
        const CScrollBarGeometry at(Height, 100, 25, position);
        EXPECT_EQ(bar.PositionForThumb(at.ThumbStart()), position);
    }
    // Thumb pixels before or past the track clamp to the first position, 0, and the last, 75.
    EXPECT_EQ(bar.PositionForThumb(-50), 0);
    EXPECT_EQ(bar.PositionForThumb(1000), 75);
}

} // namespace
