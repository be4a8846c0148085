#pragma once

#include "engine/Kestrel/IDisplay.h"
#include "engine/Platform/X11/CDisplayConnection.h"

#include <epoxy/glx.h>

#include <cstdint>

// An OpenGL 3.1 context made the way the engine makes its own, current on a
// small hidden window, and an IDisplay of a given size for the modules. Tests draw
// into framebuffer objects, so the window's own pixels do not matter.
class CGlTestContext : public Kestrel::IDisplay
{
public:
    CGlTestContext(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize);
    ~CGlTestContext() override;
    CGlTestContext(const CGlTestContext&) = delete;
    CGlTestContext& operator=(const CGlTestContext&) = delete;

    void GetSize(std::int32_t& aDisplayXSize, std::int32_t& aDisplayYSize) const override;
    void Redraw() override {}

private:
    Platform::CDisplayConnection mConnection;
    std::int32_t mDisplayXSize;
    std::int32_t mDisplayYSize;
    Colormap mColormap = None;
    Window mWindow = None;
    GLXContext mContext = nullptr;
};
