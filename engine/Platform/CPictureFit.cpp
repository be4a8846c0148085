#include "engine/Platform/CPictureFit.h"

#include "util/Contracts.h"

#include <algorithm>

namespace Platform
{

// The divisions are guarded so that a zero scale reaches the Require below instead of dividing by
// zero.
CPictureFit::CPictureFit(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize, std::int32_t aPixelScale)
    : mSourceXSize(aPixelScale > 0 ? aDisplayXSize / aPixelScale : 0),
      mSourceYSize(aPixelScale > 0 ? aDisplayYSize / aPixelScale : 0)
{
    Util::Require(aPixelScale > 0 && aDisplayXSize > 0 && aDisplayYSize > 0 &&
                      aDisplayXSize % aPixelScale == 0 && aDisplayYSize % aPixelScale == 0,
                  "the display size is a positive multiple of its pixel scale");
}

CPictureFit::SRectangle CPictureFit::Fit(std::int32_t aWindowXSize, std::int32_t aWindowYSize) const
{
    const std::int64_t windowX = std::max(aWindowXSize, 1);
    const std::int64_t windowY = std::max(aWindowYSize, 1);
    // Example with a 320 x 192 source: a 1000 x 700 window gives factor 3, so the picture is 960 x
    // 576 at (20, 62).
    const std::int64_t factor = std::min(windowX / mSourceXSize, windowY / mSourceYSize);
    std::int64_t xSize = factor * mSourceXSize;
    std::int64_t ySize = factor * mSourceYSize;
    if (factor == 0)
    {
        // Smaller than the source: the side that limits the picture fills the window.
        if (windowX * mSourceYSize <= windowY * mSourceXSize)
        {
            xSize = windowX;
            ySize = std::max<std::int64_t>(windowX * mSourceYSize / mSourceXSize, 1);
        }
        else
        {
            ySize = windowY;
            xSize = std::max<std::int64_t>(windowY * mSourceXSize / mSourceYSize, 1);
        }
    }
    // An odd leftover puts the extra pixel in the right or bottom band.
    return SRectangle{static_cast<std::int32_t>((windowX - xSize) / 2),
                      static_cast<std::int32_t>((windowY - ySize) / 2), static_cast<std::int32_t>(xSize),
                      static_cast<std::int32_t>(ySize)};
}

} // namespace Platform
