#pragma once

namespace Kestrel
{
class ITexture;
}

namespace Render
{

enum class ESampling
{
    Nearest, // hard pixel edges: the program's screen
    Linear,  // smooth scaling: pictures and text
};

// Binds aTexture and sets its filters, with clamp-to-edge wrapping so that no
// sprite picks up colour from its texture's opposite edge. The engine's textures
// come without sampling state, and the default minification filter would need
// mipmaps they do not have.
void SetSampling(const Kestrel::ITexture& aTexture, ESampling aSampling);

} // namespace Render
