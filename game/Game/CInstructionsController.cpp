#include "game/Game/CInstructionsController.h"

#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IFontModule.h"
#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/ITextureModule.h"
#include "game/Game/IUIEvents.h"
#include "game/Game/ReadDataFile.h"
#include "game/Game/SplitLines.h"
#include "game/Render/TextureSampling.h"
#include "game/Text/CText.h"

namespace Game
{

namespace
{

constexpr std::int32_t SceneCapacity = 200;
constexpr std::int32_t SmallGapSize = 8;
constexpr std::int32_t LargeGapExtra = 10;
constexpr std::int32_t HintFontSize = 18;
constexpr const char* Hint = "Enter or Escape to return";

} // namespace

CInstructionsController::CInstructionsController(Kestrel::IKestrel& aKestrel, IUIEvents& aUIEvents,
                                                 const CGameInfo& aGameInfo)
    : mKestrel(aKestrel)
    , mUIEvents(aUIEvents)
    , mGameInfo(aGameInfo)
{
}

void CInstructionsController::Render()
{
    if (!mInitialised)
    {
        Initialise();
    }
    if (const Render::CPictureScale scale = Render::CPictureScale::Current(mKestrel); scale != mScale)
    {
        mScale = scale;
        Layout();
    }
    mScene->Render();
}

void CInstructionsController::OnKeyDown(Kestrel::EKey aKey)
{
    switch (aKey)
    {
    case Kestrel::EKey::Up:
        Scroll(-ScrollStep);
        break;
    case Kestrel::EKey::Down:
        Scroll(ScrollStep);
        break;
    case Kestrel::EKey::Enter:
    case Kestrel::EKey::Escape:
        mUIEvents.MainMenu();
        break;
    default:
        break;
    }
}

void CInstructionsController::Initialise()
{
    mInitialised = true;
    Kestrel::ITextureModule& textures = mKestrel.Textures();
    mPageImage = &textures.LoadImage("Instructions.png");
    Render::SetSampling(*mPageImage, Render::ESampling::Linear);
    mEdgeImage = &textures.LoadImage("Instructions edge.png");
    Render::SetSampling(*mEdgeImage, Render::ESampling::Linear);
    mFont = &mKestrel.Fonts().LoadFont(mGameInfo.MenuFont());
    mScene = std::make_unique<Render::CScene>(mKestrel, SceneCapacity);
    mLines = SplitLines(ReadDataFile(mKestrel.Core(), "Instructions.txt"));
    mScale = Render::CPictureScale::Current(mKestrel);
    Layout();
}

void CInstructionsController::Layout()
{
    mScene->Reset(0);
    mPageSprite = mScene->CreateSprite();
    mScene->SetSprite(mPageSprite, 0, 0, mScale.PictureXSize(), mScale.PictureYSize(), *mPageImage);
    mFirstTextSprite = mScene->NumSprites();

    Text::CText text(mKestrel, std::make_unique<Text::CProcessor>(), *mScene, mScale.PictureYSize(),
                     mScale(140), mScale(30), mScale(680), 0.0f, mScale(2), 0.0f);
    text.SetFont(*mFont, mScale(mGameInfo.MenuFontSize()));
    for (const std::string& line : mLines)
    {
        WriteLine(text, line);
    }
    // Text longer than the scene was made for gets a scene sized to it.
    mScene->Reserve(mScene->NumSprites() + static_cast<std::int32_t>(text.NumFragments()));
    std::int32_t textYSize = 0;
    text.End(textYSize);
    mTextYSize = mScale.ToLayout(textYSize);
    mEndTextSprite = mScene->NumSprites();

    // The edge strips, then the hint on the bottom one: drawn after the text, over it.
    const std::int32_t bottomEdgeY = Render::CPictureScale::LayoutYSize - EdgeYSize;
    Text::CText hint(mKestrel, std::make_unique<Text::CProcessor>(), *mScene, mScale.PictureYSize(),
                     mScale(Render::CPictureScale::LayoutXSize / 2), mScale(bottomEdgeY + 6), -1, 0.5f, 0, 0.0f);
    hint.SetFont(*mFont, mScale(HintFontSize));
    hint.Write(Hint);
    mScene->Reserve(mScene->NumSprites() + 2 + static_cast<std::int32_t>(hint.NumFragments()));
    for (const std::int32_t y : {0, bottomEdgeY})
    {
        // Each strip reaches to the next one's edge in picture pixels, so no gap opens between them.
        mScene->SetSprite(mScene->CreateSprite(), 0, mScale(y), mScale.PictureXSize(),
                          mScale(y + EdgeYSize) - mScale(y), *mEdgeImage);
    }
    hint.End();
    // The text stays scrolled as far as it was.
    MoveText(-mScale(mScrollPos));
}

void CInstructionsController::WriteLine(Text::CText& aText, const std::string& aLine)
{
    // Gap lines write a space so that their height follows the gap's font size.
    if (aLine == "-" || aLine == "--")
    {
        aText.SetFont(*mFont, mScale(aLine == "-" ? SmallGapSize : mGameInfo.MenuFontSize() + LargeGapExtra));
        aText.Write(" \n");
        aText.SetFont(*mFont, mScale(mGameInfo.MenuFontSize()));
        return;
    }
    aText.Write(aLine + "\n");
}

void CInstructionsController::Scroll(std::int32_t aDelta)
{
    const std::int32_t lastScrollPos = mTextYSize - VisibleYSize;
    if (aDelta < 0)
    {
        aDelta = std::max(aDelta, -mScrollPos);
    }
    else
    {
        if (mScrollPos >= lastScrollPos)
        {
            return;
        }
        aDelta = std::min(aDelta, lastScrollPos - mScrollPos);
    }
    // Moved by the difference of the rounded positions, so that steps never add up
    // to more or less than the place the position stands for.
    MoveText(mScale(mScrollPos) - mScale(mScrollPos + aDelta));
    mScrollPos += aDelta;
    mKestrel.Core().Redraw();
}

void CInstructionsController::MoveText(std::int32_t aDeltaY)
{
    for (std::int32_t id = mFirstTextSprite; id < mEndTextSprite; ++id)
    {
        mScene->MoveSprite(static_cast<std::uint32_t>(id), 0, aDeltaY);
    }
}

} // namespace Game
