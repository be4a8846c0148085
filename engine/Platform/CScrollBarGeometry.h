#pragma once

#include <cstdint>

namespace Platform
{

// The parts of the console's vertical scroll bar, top to bottom.
enum class EScrollBarPart : std::int32_t
{
    Outside = 0, // not on the bar, or on a track with nothing to scroll
    LineUp = 1,  // the arrow button at the top
    PageUp = 2,  // the track above the thumb
    Thumb = 3,
    PageDown = 4, // the track below the thumb
    LineDown = 5, // the arrow button at the bottom
};

// Where the parts of a vertical scroll bar lie for a scrolled list: aTotal items,
// aPage of them visible, the first visible one at aPosition. Coordinates are
// pixels from the top of the bar.
class CScrollBarGeometry
{
public:
    static constexpr int Width = 16;          // of the bar, and the height of each arrow button
    static constexpr int MinThumbLength = 12; // a thumb stays big enough to grab

    CScrollBarGeometry(int aHeight, int aTotal, int aPage, int aPosition);

    // A bar whose items all fit has nothing to scroll and shows no thumb.
    bool Enabled() const;
    int TrackStart() const;
    int TrackLength() const;
    int ThumbStart() const;
    int ThumbLength() const;
    EScrollBarPart HitTest(int aY) const;
    // The position that puts the thumb's top at aThumbStart, clamped to the track.
    int PositionForThumb(int aThumbStart) const;

private:
    int mHeight;   // of the whole bar
    int mTotal;    // items in the list
    int mPage;     // items visible at once
    int mPosition; // first visible item
};

} // namespace Platform
