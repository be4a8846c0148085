#pragma once

#include <cstdint>

namespace Kestrel
{

// The main window as the modules see it.
class IDisplay
{
public:
    virtual ~IDisplay() = default;

    // The size of the picture that frames draw: the display size the controller
    // asked for, fitted to the window as it is now.
    virtual void GetSize(std::int32_t& aDisplayXSize, std::int32_t& aDisplayYSize) const = 0;
    // Requests one paint, hence one frame while frames are drawn on demand.
    // Repeated requests before the paint coalesce.
    virtual void Redraw() = 0;
};

} // namespace Kestrel
