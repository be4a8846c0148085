#pragma once

#include "engine/Platform/IRenderingContext.h"

#include <epoxy/glx.h>

namespace Platform
{

// Owns a GLX context made current for a window: deleting it makes no context
// current first.
class CGlxRenderingContext : public IRenderingContext
{
public:
    CGlxRenderingContext(Display* aDisplay, GLXContext aContext);
    ~CGlxRenderingContext() override;
    CGlxRenderingContext(const CGlxRenderingContext&) = delete;
    CGlxRenderingContext& operator=(const CGlxRenderingContext&) = delete;

private:
    Display* mDisplay;
    GLXContext mContext;
};

} // namespace Platform
