/*
 * Picks a GLX frame-buffer configuration and makes, checks and destroys OpenGL contexts. A context
 * is asked for through GLX_ARB_create_context under an error trap, made current on the window,
 * then checked against the version the driver reports; each failing step destroys what it made and
 * returns null.
 */
#include "engine/Platform/X11/GlxContext.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Platform/X11/CXErrorTrap.h"

#include <epoxy/gl.h>

namespace Platform
{

GLXFBConfig ChooseFrameBufferConfig(Display* aDisplay, int aScreen, int aDepthBits)
{
    const int attributes[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT,
                              GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_X_VISUAL_TYPE, GLX_TRUE_COLOR,
                              GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                              GLX_DEPTH_SIZE, aDepthBits, GLX_DOUBLEBUFFER, True, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(aDisplay, aScreen, attributes, &count);
    if (configs == nullptr)
    {
        return nullptr;
    }
    // The server sorts the closest match first.
    GLXFBConfig chosen = count > 0 ? configs[0] : nullptr;
    XFree(configs);
    return chosen;
}

GLXContext CreateRenderingContextForDevice(int aVersion, Display* aDisplay, GLXFBConfig aConfig, Window aWindow)
{
    if (aConfig == nullptr || !epoxy_has_glx_extension(aDisplay, DefaultScreen(aDisplay), "GLX_ARB_create_context"))
    {
        return nullptr;
    }
    // aVersion 33 gives major 3, minor 3; 45 gives 4 and 5.
    const int attributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB, aVersion / 10, GLX_CONTEXT_MINOR_VERSION_ARB,
                              aVersion % 10, GLX_CONTEXT_FLAGS_ARB, GLX_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB, None};
    GLXContext context = nullptr;
    {
        // A version the driver lacks is refused with an X error, not a null.
        CXErrorTrap trap(aDisplay);
        context = glXCreateContextAttribsARB(aDisplay, aConfig, nullptr, True, attributes);
        if (trap.Failed())
        {
            context = nullptr;
        }
    }
    if (context == nullptr)
    {
        return nullptr;
    }
    // The context must be current before epoxy_gl_version, which reads the current context.
    if (!glXMakeCurrent(aDisplay, aWindow, context))
    {
        // Nothing was made current, so the context is destroyed directly rather than through
        // DeleteRenderingContext, whose unbinding is checked.
        glXDestroyContext(aDisplay, context);
        return nullptr;
    }
    // epoxy_gl_version uses the same major × 10 + minor form: a context reporting 4.1 gives 41.
    if (epoxy_gl_version() < aVersion)
    {
        DeleteRenderingContext(aDisplay, context);
        return nullptr;
    }
    return context;
}

void DeleteRenderingContext(Display* aDisplay, GLXContext aContext)
{
    Kestrel::Check(glXMakeCurrent(aDisplay, None, nullptr), "glXMakeCurrent() failed");
    glXDestroyContext(aDisplay, aContext);
}

} // namespace Platform
