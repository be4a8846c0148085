#pragma once

#include "engine/Platform/SPicture.h"

#include <epoxy/gl.h>

namespace Platform
{

// Keeps a copy of the last frame presented. Reading the front buffer returns
// black on some renderers (Mesa's software one among them), so the back buffer
// is read just before each swap, into a pixel buffer that the driver can fill
// without stalling; it is mapped only when a picture is asked for.
class CFrameCapture
{
public:
    // Needs the OpenGL context current; the buffer is released by the destructor
    // while it still is.
    CFrameCapture();
    ~CFrameCapture();
    CFrameCapture(const CFrameCapture&) = delete;
    CFrameCapture& operator=(const CFrameCapture&) = delete;

    // Copies a rectangle of the back buffer of the default framebuffer (OpenGL's
    // window coordinates: from the bottom-left corner). OpenGL state that this
    // touches is restored, so the controller's drawing state is left alone.
    void CaptureBackBuffer(int aX, int aY, int aXSize, int aYSize);
    // The last frame captured (black before the first).
    SPicture Picture() const;

private:
    // The size of the last capture, which the buffer is made for.
    int mXSize = 0;
    int mYSize = 0;
    // The pixel pack buffer holding the last capture.
    GLuint mBuffer = 0;
    // The buffer holds a frame; before that its contents are undefined.
    bool mCaptured = false;
};

} // namespace Platform
