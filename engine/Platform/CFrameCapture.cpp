/*
 * Reads the default framebuffer's back buffer into a pixel pack buffer on each CaptureBackBuffer;
 * Picture later maps that buffer and copies it into an SPicture. Both methods share the capture
 * size and the captured flag, and both need the OpenGL context current. Every binding that
 * CaptureBackBuffer changes is saved first and put back afterwards, so callers see no change in
 * OpenGL state.
 */
#include "engine/Platform/CFrameCapture.h"

#include "engine/Kestrel/CFatalError.h"

#include <cstring>

namespace Platform
{

namespace
{

GLint Integer(GLenum aName)
{
    GLint value = 0;
    glGetIntegerv(aName, &value);
    return value;
}

} // namespace

CFrameCapture::CFrameCapture()
{
    glGenBuffers(1, &mBuffer);
    Kestrel::Check(glGetError() == GL_NO_ERROR, "creating the frame capture buffer failed");
}

CFrameCapture::~CFrameCapture()
{
    glDeleteBuffers(1, &mBuffer);
}

void CFrameCapture::CaptureBackBuffer(int aX, int aY, int aXSize, int aYSize)
{
    const GLint readFramebuffer = Integer(GL_READ_FRAMEBUFFER_BINDING);
    const GLint packBuffer = Integer(GL_PIXEL_PACK_BUFFER_BINDING);
    const GLint packAlignment = Integer(GL_PACK_ALIGNMENT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The read buffer belongs to the bound read framebuffer, so it is saved only after binding the
    // default one, and restored before the old framebuffer is bound again.
    const GLint readBuffer = Integer(GL_READ_BUFFER);
    glReadBuffer(GL_BACK);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, mBuffer);
    if (aXSize != mXSize || aYSize != mYSize)
    {
        // Storage only: the capture fills it. The size changes only when the
        // window does, so the frames in between reuse it.
        mXSize = aXSize;
        mYSize = aYSize;
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(SPicture::RowPitch(mXSize)) * mYSize,
                     nullptr, GL_STREAM_READ);
    }
    // Rows padded to 4 bytes, bottom row first: the bitmap layout as it is.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // With a pack buffer bound, the null pointer is an offset of 0 into it, so the call queues the
    // copy instead of waiting for the pixels.
    glReadPixels(aX, aY, mXSize, mYSize, GL_BGR, GL_UNSIGNED_BYTE, nullptr);
    mCaptured = true;
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(packBuffer));
    glReadBuffer(static_cast<GLenum>(readBuffer));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
}

SPicture CFrameCapture::Picture() const
{
    // The rows start zeroed, so a picture asked for before any capture, or of zero size, comes
    // back black.
    SPicture picture{mXSize, mYSize,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(SPicture::RowPitch(mXSize)) *
                                               static_cast<std::size_t>(mYSize))};
    if (!mCaptured || picture.mRows.empty())
    {
        return picture;
    }
    const GLint packBuffer = Integer(GL_PIXEL_PACK_BUFFER_BINDING);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, mBuffer);
    const void* pixels = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(picture.mRows.size()),
                                          GL_MAP_READ_BIT);
    Kestrel::Check(pixels != nullptr, "mapping the captured frame failed");
    std::memcpy(picture.mRows.data(), pixels, picture.mRows.size());
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(packBuffer));
    Kestrel::Check(glGetError() == GL_NO_ERROR, "reading the captured frame failed");
    return picture;
}

} // namespace Platform
