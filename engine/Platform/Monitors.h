#pragma once

#include <vector>

namespace Platform
{

// A rectangle of the screen in root-window pixels: a monitor, or the whole screen.
struct SScreenArea
{
    int mX = 0;
    int mY = 0;
    int mXSize = 0;
    int mYSize = 0;
    bool mPrimary = false;

    bool Contains(int aX, int aY) const { return aX >= mX && aX < mX + mXSize && aY >= mY && aY < mY + mYSize; }
    bool operator==(const SScreenArea&) const = default;
};

// Where a new window belongs among side-by-side monitors: the monitor under the
// pointer, else the primary one, else the first; aScreen when there are none.
SScreenArea ChooseMonitor(const std::vector<SScreenArea>& aMonitors, int aPointerX, int aPointerY,
                          const SScreenArea& aScreen);

// The top-left corner that centres a window of that size in aArea.
void CentreIn(const SScreenArea& aArea, int aXSize, int aYSize, int& aX, int& aY);

} // namespace Platform
