/*
 * Derives the arrow buttons, track and thumb of a vertical scroll bar from its height and the
 * list's counts, and maps pixel positions back to parts and scroll positions. Every method
 * recomputes its result from the four fields.
 */
#include "engine/Platform/CScrollBarGeometry.h"

#include <algorithm>
#include <cstdint>

namespace Platform
{

CScrollBarGeometry::CScrollBarGeometry(int aHeight, int aTotal, int aPage, int aPosition)
    : mHeight(std::max(0, aHeight)), mTotal(aTotal), mPage(aPage), mPosition(aPosition)
{
}

bool CScrollBarGeometry::Enabled() const
{
    return mTotal > mPage;
}

int CScrollBarGeometry::TrackStart() const
{
    // A bar shorter than two arrows splits its height between them: a 20-pixel bar gives each
    // arrow 10 pixels and leaves no track.
    return std::min(Width, mHeight / 2);
}

int CScrollBarGeometry::TrackLength() const
{
    return mHeight - 2 * TrackStart();
}

int CScrollBarGeometry::ThumbLength() const
{
    if (!Enabled())
    {
        return 0;
    }
    const int track = TrackLength();
    const auto proportional =
        static_cast<int>(static_cast<std::int64_t>(track) * std::max(0, mPage) / mTotal);
    return std::min(track, std::max(MinThumbLength, proportional));
}

int CScrollBarGeometry::ThumbStart() const
{
    if (!Enabled())
    {
        return TrackStart();
    }
    const std::int64_t room = TrackLength() - ThumbLength();
    const int position = std::clamp(mPosition, 0, mTotal - mPage);
    // Example: height 232, 100 items, 20 visible, position 40 gives a track from 16 to 216, a
    // thumb of 40, room 160, and a start of 16 + 160 x 40 / 80 = 96.
    return TrackStart() + static_cast<int>(room * position / (mTotal - mPage));
}

EScrollBarPart CScrollBarGeometry::HitTest(int aY) const
{
    if (aY < 0 || aY >= mHeight)
    {
        return EScrollBarPart::Outside;
    }
    if (aY < TrackStart())
    {
        return EScrollBarPart::LineUp;
    }
    if (aY >= TrackStart() + TrackLength())
    {
        return EScrollBarPart::LineDown;
    }
    if (!Enabled())
    {
        return EScrollBarPart::Outside;
    }
    if (aY < ThumbStart())
    {
        return EScrollBarPart::PageUp;
    }
    return aY < ThumbStart() + ThumbLength() ? EScrollBarPart::Thumb : EScrollBarPart::PageDown;
}

int CScrollBarGeometry::PositionForThumb(int aThumbStart) const
{
    const int room = TrackLength() - ThumbLength();
    // With no room the thumb cannot move, and returning early keeps the division below from
    // dividing by zero.
    if (!Enabled() || room <= 0)
    {
        return 0;
    }
    const std::int64_t offset = std::clamp(aThumbStart - TrackStart(), 0, room);
    // Rounded to the nearest item, so the thumb follows the pointer evenly.
    return static_cast<int>((offset * (mTotal - mPage) * 2 + room) / (2 * room));
}

} // namespace Platform
