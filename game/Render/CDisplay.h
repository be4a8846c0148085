#pragma once

#include "game/Render/CPalette.h"
#include "game/Render/CPictureScale.h"
#include "game/Render/CScene.h"
#include "qbasic/IGraphicsExternal.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Kestrel
{
class IKestrel;
class ITexture;
} // namespace Kestrel

namespace Render
{

// Shows the program's palette screen in the window: every frame converts the
// interpreter's screen memory through the palette and draws it as one quad over
// the whole picture (960 x 576 at the window's first size: three window pixels
// per screen pixel), with hard pixel edges.
class CDisplay : public QBasic::IGraphicsExternal
{
public:
    explicit CDisplay(Kestrel::IKestrel& aKestrel);

    void Initialise();
    // Shows aScreenData from now on. It is a view: later writes of the interpreter
    // show on the next frame without another call.
    void SetScreen(std::span<const std::uint8_t> aScreenData, std::int32_t aScreenXSize, std::int32_t aScreenYSize);
    void Render();
    void SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB) override;

private:
    void GenerateTextureData();
    // Fits the quad to the picture's size.
    void PlaceSprite();

    Kestrel::IKestrel& mKestrel;
    std::unique_ptr<CScene> mScene;              // one sprite: the screen
    std::uint32_t mDisplaySprite = 0;
    Kestrel::ITexture* mTexture = nullptr;       // owned by the texture module
    std::span<const std::uint8_t> mScreenData;   // the interpreter's screen memory
    std::int32_t mScreenXSize = 0;
    std::int32_t mScreenYSize = 0;
    CPictureScale mScale{CPictureScale::LayoutXSize, CPictureScale::LayoutYSize}; // the quad's size
    std::vector<std::uint32_t> mTextureData;     // the converted pixels
    CPalette mPalette;
};

} // namespace Render
