#pragma once

#include <cstdint>
#include <string>

namespace Kestrel
{

// What a controller asks of the engine before any window exists.
class CControllerOptions
{
public:
    // aLocalDirectoryName names the per-user directory; empty when the controller names none.
    CControllerOptions(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize, std::string aLocalDirectoryName)
        : mDisplayXSize(aDisplayXSize), mDisplayYSize(aDisplayYSize),
          mLocalDirectoryName(std::move(aLocalDirectoryName))
    {
    }

    // Client width of the main window in pixels.
    std::int32_t DisplayXSize() const { return mDisplayXSize; }
    // Client height of the main window in pixels.
    std::int32_t DisplayYSize() const { return mDisplayYSize; }
    const std::string& LocalDirectoryName() const { return mLocalDirectoryName; }

private:
    std::int32_t mDisplayXSize;
    std::int32_t mDisplayYSize;
    std::string mLocalDirectoryName;
};

} // namespace Kestrel
