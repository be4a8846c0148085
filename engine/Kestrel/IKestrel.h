#pragma once

namespace Kestrel
{

class IAudioModule;
class ICoreModule;
class IFontModule;
class IShaderModule;
class ITextureModule;

// The engine's services as a controller sees them. The engine owns the modules;
// they live until the controller has been destroyed.
class IKestrel
{
public:
    virtual ~IKestrel() = default;

    virtual ICoreModule& Core() = 0;
    virtual IFontModule& Fonts() = 0;
    virtual IShaderModule& Shaders() = 0;
    virtual ITextureModule& Textures() = 0;
    virtual IAudioModule& Audio() = 0;
};

} // namespace Kestrel
