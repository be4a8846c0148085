/*
 * Holds a texture's OpenGL name and sizes for drawing code, and lets callers replace its pixels.
 */
#include "engine/Textures/CTexture.h"

#include "util/Contracts.h"

namespace Textures
{

CTexture::CTexture(GLuint aID, int aXSize, float aTextureXSize, int aYSize)
    : mID(aID), mXSize(aXSize), mTextureXSize(aTextureXSize), mYSize(aYSize)
{
}

std::uint32_t CTexture::ID() const
{
    return mID;
}

int CTexture::XSize() const
{
    return mXSize;
}

int CTexture::YSize() const
{
    return mYSize;
}

float CTexture::TextureXSize() const
{
    return mTextureXSize;
}

float CTexture::TextureYSize() const
{
    // The texture has exactly the picture's rows, so the bottom edge is always at coordinate 1.
    return 1.0f;
}

void CTexture::SetData(std::span<const std::uint32_t> aData)
{
    // More values than the picture needs are allowed; only the first mXSize * mYSize are read.
    Util::Require(aData.size() >= static_cast<std::size_t>(mXSize) * static_cast<std::size_t>(mYSize),
                  "SetData() is given a whole picture");
    glBindTexture(GL_TEXTURE_2D, mID);
    // Each 32-bit value is read as four bytes in memory order, taken as R, G, B, A; the texture
    // stays bound afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mXSize, mYSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, aData.data());
}

} // namespace Textures
