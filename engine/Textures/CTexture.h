#pragma once

#include "engine/Kestrel/ITexture.h"

#include <epoxy/gl.h>

namespace Textures
{

// A texture made by the texture module. It does not own its OpenGL texture: the
// module deletes all of them together.
class CTexture final : public Kestrel::ITexture
{
public:
    CTexture(GLuint aID, int aXSize, float aTextureXSize, int aYSize);

    std::uint32_t ID() const override;
    int XSize() const override;
    int YSize() const override;
    float TextureXSize() const override;
    float TextureYSize() const override;
    void SetData(std::span<const std::uint32_t> aData) override;

private:
    GLuint mID;          // the OpenGL texture name
    int mXSize;          // width of the picture in pixels
    float mTextureXSize; // horizontal texture coordinate of the picture's right edge
    int mYSize;          // height in pixels
};

} // namespace Textures
