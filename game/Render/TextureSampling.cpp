/*
 * Sets a texture's filters and wrapping through OpenGL.
 */
#include "game/Render/TextureSampling.h"

#include "engine/Kestrel/ITexture.h"

#include <epoxy/gl.h>

namespace Render
{

void SetSampling(const Kestrel::ITexture& aTexture, ESampling aSampling)
{
    const GLint filter = aSampling == ESampling::Nearest ? GL_NEAREST : GL_LINEAR;
    // The texture stays bound to GL_TEXTURE_2D on the active unit after the call.
    glBindTexture(GL_TEXTURE_2D, aTexture.ID());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Render
