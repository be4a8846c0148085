#include "game/Render/CDisplay.h"

#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/ITexture.h"
#include "engine/Kestrel/ITextureModule.h"
#include "game/Render/TextureSampling.h"
#include "util/Contracts.h"

namespace Render
{

CDisplay::CDisplay(Kestrel::IKestrel& aKestrel)
    : mKestrel(aKestrel)
{
}

void CDisplay::Initialise()
{
    mScene = std::make_unique<CScene>(mKestrel, 1);
    mDisplaySprite = mScene->CreateSprite();
}

void CDisplay::SetScreen(std::span<const std::uint8_t> aScreenData, std::int32_t aScreenXSize,
                         std::int32_t aScreenYSize)
{
    Util::Require(aScreenData.size() == static_cast<std::size_t>(aScreenXSize) * static_cast<std::size_t>(aScreenYSize),
                  "the screen memory holds one byte per pixel");
    mScreenData = aScreenData;
    mTextureData.assign(aScreenData.size(), 0);
    // Every game has the same screen size, so the texture of the first game serves
    // them all instead of a new one per game.
    if (mTexture == nullptr || aScreenXSize != mScreenXSize || aScreenYSize != mScreenYSize)
    {
        mTexture = &mKestrel.Textures().CreateTexture(mTextureData, aScreenXSize, aScreenYSize);
        SetSampling(*mTexture, ESampling::Nearest);
    }
    mScreenXSize = aScreenXSize;
    mScreenYSize = aScreenYSize;
    mScale = CPictureScale::Current(mKestrel);
    PlaceSprite();
}

void CDisplay::Render()
{
    GenerateTextureData();
    if (const CPictureScale scale = CPictureScale::Current(mKestrel); scale != mScale)
    {
        mScale = scale;
        PlaceSprite();
    }
    mScene->Render();
}

void CDisplay::PlaceSprite()
{
    // The quad fills the picture whatever the screen's size; the engine sizes the
    // picture at whole multiples of the screen, so the pixels stay square and crisp.
    mScene->SetSprite(mDisplaySprite, 0, 0, mScale.PictureXSize(), mScale.PictureYSize(), *mTexture);
}

void CDisplay::SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB)
{
    mPalette.SetColour(aIndex, aR, aG, aB);
}

void CDisplay::GenerateTextureData()
{
    Util::Require(mTexture != nullptr, "a screen is shown only after a game has started");
    mPalette.Convert(mScreenData, mTextureData);
    mTexture->SetData(mTextureData);
}

} // namespace Render
