/*
 * Stores a display and a GLX context on construction and passes both to DeleteRenderingContext on
 * destruction.
 */
#include "engine/Platform/X11/CGlxRenderingContext.h"

#include "engine/Platform/X11/GlxContext.h"

namespace Platform
{

CGlxRenderingContext::CGlxRenderingContext(Display* aDisplay, GLXContext aContext)
    : mDisplay(aDisplay), mContext(aContext)
{
}

CGlxRenderingContext::~CGlxRenderingContext()
{
    DeleteRenderingContext(mDisplay, mContext);
}

} // namespace Platform
