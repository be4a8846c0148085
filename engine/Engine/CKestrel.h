#pragma once

#include "engine/Kestrel/IKestrel.h"

namespace Engine
{

// The facade handed to the controller: the engine's modules under their
// interfaces. It owns nothing; the engine owns the modules.
class CKestrel : public Kestrel::IKestrel
{
public:
    CKestrel(Kestrel::ICoreModule& aCoreModule, Kestrel::IFontModule& aFontModule,
             Kestrel::IShaderModule& aShaderModule, Kestrel::ITextureModule& aTextureModule,
             Kestrel::IAudioModule& aAudioModule)
        : mCoreModule(aCoreModule), mFontModule(aFontModule), mShaderModule(aShaderModule),
          mTextureModule(aTextureModule), mAudioModule(aAudioModule)
    {
    }

    Kestrel::ICoreModule& Core() override { return mCoreModule; }
    Kestrel::IFontModule& Fonts() override { return mFontModule; }
    Kestrel::IShaderModule& Shaders() override { return mShaderModule; }
    Kestrel::ITextureModule& Textures() override { return mTextureModule; }
    Kestrel::IAudioModule& Audio() override { return mAudioModule; }

private:
    Kestrel::ICoreModule& mCoreModule;
    Kestrel::IFontModule& mFontModule;
    Kestrel::IShaderModule& mShaderModule;
    Kestrel::ITextureModule& mTextureModule;
    Kestrel::IAudioModule& mAudioModule;
};

} // namespace Engine
