/*
 * Hands out the engine's modules, held as non-owning pointers, under their Kestrel interfaces;
 * each accessor turns its pointer into a reference.
 */
#include "engine/Engine/CKestrel.h"

#include "util/Contracts.h"

namespace Engine
{

CKestrel::CKestrel(Kestrel::ICoreModule* aCoreModule, Kestrel::IFontModule* aFontModule,
                   Kestrel::IShaderModule* aShaderModule, Kestrel::ITextureModule* aTextureModule)
    : mCoreModule(aCoreModule), mFontModule(aFontModule), mShaderModule(aShaderModule),
      mTextureModule(aTextureModule)
{
}

Kestrel::ICoreModule& CKestrel::Core()
{
    // A module passed as null is not caught by the constructor, only by Util::Require at the first
    // call of its accessor.
    Util::Require(mCoreModule != nullptr, "the engine has a core module");
    return *mCoreModule;
}

Kestrel::IFontModule& CKestrel::Fonts()
{
    Util::Require(mFontModule != nullptr, "the engine has a font module");
    return *mFontModule;
}

Kestrel::IShaderModule& CKestrel::Shaders()
{
    Util::Require(mShaderModule != nullptr, "the engine has a shader module");
    return *mShaderModule;
}

Kestrel::ITextureModule& CKestrel::Textures()
{
    Util::Require(mTextureModule != nullptr, "the engine has a texture module");
    return *mTextureModule;
}

} // namespace Engine
