#pragma once

#include "engine/Kestrel/ITexture.h"

#include <cstdint>
#include <span>
#include <string>

namespace Kestrel
{

// Makes OpenGL textures from image files of the data directory or from pixels.
// No sampling state is set: callers choose filters and wrapping after binding.
class ITextureModule
{
public:
    virtual ~ITextureModule() = default;

    // A texture of the image file aFileName, its width padded to a multiple of 4;
    // throws std::runtime_error when the file is missing or cannot be decoded.
    virtual ITexture& LoadImage(const std::string& aFileName) = 0;
    // A texture of aXSize x aYSize pixels from aData; an empty aData leaves the
    // contents undefined.
    virtual ITexture& CreateTexture(std::span<const std::uint32_t> aData, int aXSize, int aYSize) = 0;
};

} // namespace Kestrel
