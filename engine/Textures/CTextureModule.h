#pragma once

#include "engine/Core/IFileSystem.h"
#include "engine/Kestrel/ITextureModule.h"
#include "engine/Textures/CTexture.h"

#include <memory>
#include <vector>

namespace Textures
{

// Makes OpenGL 2D textures from image files of the data directory (decoded by
// DevIL) or from pixels. Owns every texture it makes and deletes them when
// destroyed, which must happen while the OpenGL context is current.
class CTextureModule final : public Kestrel::ITextureModule
{
public:
    explicit CTextureModule(Core::IFileSystem& aFileSystem);
    ~CTextureModule() override;
    CTextureModule(const CTextureModule&) = delete;
    CTextureModule& operator=(const CTextureModule&) = delete;

    Kestrel::ITexture& LoadImage(const std::string& aFileName) override;
    Kestrel::ITexture& CreateTexture(std::span<const std::uint32_t> aData, int aXSize, int aYSize) override;

private:
    // A new texture name, bound, with level 0 defined as aXSize x aYSize RGBA
    // pixels from aPixels (undefined contents when null).
    GLuint DefineTexture(const void* aPixels, int aXSize, int aYSize);

    Core::IFileSystem& mFileSystem;                   // paths of image files
    bool mImageLibraryInitialised = false;            // DevIL is initialised on the first image
    std::vector<GLuint> mTextureNames;                // every texture made, in creation order
    std::vector<std::unique_ptr<CTexture>> mTextures; // the objects handed out for them
};

} // namespace Textures
