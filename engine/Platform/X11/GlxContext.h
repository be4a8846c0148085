#pragma once

#include <epoxy/glx.h>

namespace Platform
{

// The frame-buffer configuration for the main window: double-buffered true
// colour with 8 bits per channel and at least aDepthBits of depth. Null when the
// server offers none; the window is then made with the default visual and the
// context creation fails.
GLXFBConfig ChooseFrameBufferConfig(Display* aDisplay, int aScreen, int aDepthBits);

// An OpenGL context of at least aVersion (major x 10 + minor) with the
// forward-compatible flag and no profile, current on the calling thread for
// aWindow; null when the server or driver cannot make one.
GLXContext CreateRenderingContextForDevice(int aVersion, Display* aDisplay, GLXFBConfig aConfig, Window aWindow);

// Makes no context current, then deletes aContext.
void DeleteRenderingContext(Display* aDisplay, GLXContext aContext);

} // namespace Platform
