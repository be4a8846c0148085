#pragma once

#include <cstdint>
#include <string>

namespace Kestrel
{

// What a controller asks of the engine before any window exists.
class CControllerOptions
{
public:
    // aLocalDirectoryName names the per-user directory; empty when the controller
    // names none. aPixelScale: the display shows a picture of pixel art at this
    // whole factor (a 320 x 192 screen in a 960 x 576 display: 3), and a window of
    // another size shows it at another whole factor; both display sizes are
    // multiples of it.
    CControllerOptions(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize, std::string aLocalDirectoryName,
                       std::int32_t aPixelScale = 1)
        : mDisplayXSize(aDisplayXSize), mDisplayYSize(aDisplayYSize),
          mLocalDirectoryName(std::move(aLocalDirectoryName)), mPixelScale(aPixelScale)
    {
    }

    // Client width of the main window in pixels when it opens the first time.
    std::int32_t DisplayXSize() const { return mDisplayXSize; }
    // Client height of the main window in pixels when it opens the first time.
    std::int32_t DisplayYSize() const { return mDisplayYSize; }
    const std::string& LocalDirectoryName() const { return mLocalDirectoryName; }
    std::int32_t PixelScale() const { return mPixelScale; }

private:
    std::int32_t mDisplayXSize;
    std::int32_t mDisplayYSize;
    std::string mLocalDirectoryName;
    std::int32_t mPixelScale;
};

} // namespace Kestrel
