#include "engine/Textures/CTextureModule.h"

#include "engine/Kestrel/CFatalError.h"
#include "util/Contracts.h"

#include <IL/il.h>

#include <stdexcept>

namespace Textures
{

namespace
{

// The image library reports its errors as state; turn them into the failure a
// caller of LoadImage sees.
void EnforceNoImageError()
{
    if (ilGetError() != IL_NO_ERROR)
    {
        // Later calls must not see this failure again.
        while (ilGetError() != IL_NO_ERROR)
        {
        }
        throw std::runtime_error("Enforcement failed");
    }
}

} // namespace

CTextureModule::CTextureModule(Core::IFileSystem& aFileSystem) : mFileSystem(aFileSystem) {}

CTextureModule::~CTextureModule()
{
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!mTextureNames.empty())
    {
        glDeleteTextures(static_cast<GLsizei>(mTextureNames.size()), mTextureNames.data());
    }
}

GLuint CTextureModule::DefineTexture(const void* aPixels, int aXSize, int aYSize)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    mTextureNames.push_back(name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, aXSize, aYSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, aPixels);
    Kestrel::Check(glGetError() == GL_NO_ERROR, "OpenGL error after defining a texture");
    return name;
}

Kestrel::ITexture& CTextureModule::LoadImage(const std::string& aFileName)
{
    if (!mImageLibraryInitialised)
    {
        mImageLibraryInitialised = true;
        ilInit();
    }
    const std::string path = mFileSystem.GetDataFilePath(aFileName);
    ilLoadImage(path.c_str());
    EnforceNoImageError();
    const int xSize = ilGetInteger(IL_IMAGE_WIDTH);
    const int ySize = ilGetInteger(IL_IMAGE_HEIGHT);

    // Rows of a multiple of 4 pixels; the extra columns stay zero and lie outside
    // the picture's part of the texture.
    const int dataXSize = (xSize + 3) / 4 * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(dataXSize) * static_cast<std::size_t>(ySize) *
                                     4);
    // Rows come in the order the library keeps them: top first for PNG files.
    ilCopyPixels(0, 0, 0, static_cast<ILuint>(dataXSize), static_cast<ILuint>(ySize), 1, IL_RGBA,
                 IL_UNSIGNED_BYTE, pixels.data());
    EnforceNoImageError();

    const GLuint name = DefineTexture(pixels.data(), dataXSize, ySize);
    const float textureXSize = static_cast<float>(xSize) / static_cast<float>(dataXSize);
    return *mTextures.emplace_back(std::make_unique<CTexture>(name, xSize, textureXSize, ySize));
}

Kestrel::ITexture& CTextureModule::CreateTexture(std::span<const std::uint32_t> aData, int aXSize, int aYSize)
{
    Util::Require(aXSize >= 0 && aYSize >= 0, "a texture has no negative size");
    Util::Require(aData.empty() ||
                      aData.size() >= static_cast<std::size_t>(aXSize) * static_cast<std::size_t>(aYSize),
                  "CreateTexture() is given a whole picture or none");
    const GLuint name = DefineTexture(aData.empty() ? nullptr : aData.data(), aXSize, aYSize);
    return *mTextures.emplace_back(std::make_unique<CTexture>(name, aXSize, 1.0f, aYSize));
}

} // namespace Textures
