#pragma once

#include <cstdint>

namespace Platform
{

// Where the controller's picture goes in a window of any size: centred, with its
// shape kept and the bands around it black. A picture of pixel art stays crisp
// only at whole multiples of its source pixels, so the picture is shown at the
// largest whole multiple of its source size that fits; only a window too small
// for even one multiple gets the largest fit of any size.
class CPictureFit
{
public:
    // The picture's place in the window, in window pixels from the top-left corner.
    struct SRectangle
    {
        std::int32_t mX = 0;
        std::int32_t mY = 0;
        std::int32_t mXSize = 0;
        std::int32_t mYSize = 0;

        bool operator==(const SRectangle&) const = default;
    };

    // The display size is the picture at its natural size, aPixelScale times its
    // source size in each direction (the game: 960 x 576, a 320 x 192 screen
    // three times over). Both sizes are positive multiples of aPixelScale.
    CPictureFit(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize, std::int32_t aPixelScale);

    // The picture's place in a window of that size; every size is at least 1.
    SRectangle Fit(std::int32_t aWindowXSize, std::int32_t aWindowYSize) const;

private:
    std::int32_t mSourceXSize;
    std::int32_t mSourceYSize;
};

} // namespace Platform
