/*
 * Creates a 16 by 16 X window that is never mapped, with a frame-buffer configuration and a
 * colormap for it, then a rendering context through the engine's own platform calls. The
 * destructor frees them in reverse order.
 */
#include "tests/engine/Gui/CGlTestContext.h"

#include "engine/Platform/X11/GlxContext.h"

#include <stdexcept>

CGlTestContext::CGlTestContext(std::int32_t aDisplayXSize, std::int32_t aDisplayYSize)
    : mDisplayXSize(aDisplayXSize), mDisplayYSize(aDisplayYSize)
{
    Display* display = mConnection.Get();
    const GLXFBConfig config = Platform::ChooseFrameBufferConfig(display, mConnection.Screen(), 16);
    if (config == nullptr)
    {
        throw std::runtime_error("no frame-buffer configuration for OpenGL");
    }
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
    // X rejects a window whose visual differs from its parent's unless it is given a colormap of
    // that visual.
    mColormap = XCreateColormap(display, mConnection.Root(), visual->visual, AllocNone);
    XSetWindowAttributes attributes{};
    attributes.colormap = mColormap;
    mWindow = XCreateWindow(display, mConnection.Root(), 0, 0, 16, 16, 0, visual->depth, InputOutput,
                            visual->visual, CWColormap, &attributes);
    // Only the window creation needs the visual info.
    XFree(visual);
    mContext = Platform::CreateRenderingContextForDevice(31, display, config, mWindow);
    if (mContext == nullptr)
    {
        throw std::runtime_error("no OpenGL 3.1 context");
    }
}

CGlTestContext::~CGlTestContext()
{
    Platform::DeleteRenderingContext(mConnection.Get(), mContext);
    XDestroyWindow(mConnection.Get(), mWindow);
    XFreeColormap(mConnection.Get(), mColormap);
}

void CGlTestContext::GetSize(std::int32_t& aDisplayXSize, std::int32_t& aDisplayYSize) const
{
    // These are the sizes passed to the constructor, not the 16 by 16 window's size.
    aDisplayXSize = mDisplayXSize;
    aDisplayYSize = mDisplayYSize;
}
