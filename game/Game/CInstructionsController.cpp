#include "game/Game/CInstructionsController.h"

#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IFontModule.h"
#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/ITextureModule.h"
#include "game/Game/IUIEvents.h"
#include "game/Game/ReadDataFile.h"
#include "game/Game/SplitLines.h"
#include "game/Render/CDisplay.h"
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
    Kestrel::ITexture& edgeImage = textures.LoadImage("Instructions edge.png");
    Render::SetSampling(edgeImage, Render::ESampling::Linear);
    mFont = &mKestrel.Fonts().LoadFont(mGameInfo.MenuFont());
    mScene = std::make_unique<Render::CScene>(mKestrel, SceneCapacity);
    mPageSprite = mScene->CreateSprite();
    mScene->SetSprite(mPageSprite, 0, 0, Render::CDisplay::WindowXSize, Render::CDisplay::WindowYSize, *mPageImage);
    mFirstTextSprite = mScene->NumSprites();

    Text::CText text(mKestrel, std::make_unique<Text::CProcessor>(), *mScene, Render::CDisplay::WindowYSize, 140, 30,
                     680, 0.0f, 2, 0.0f);
    text.SetFont(*mFont, mGameInfo.MenuFontSize());
    for (const std::string& line : SplitLines(ReadDataFile(mKestrel.Core(), "Instructions.txt")))
    {
        WriteLine(text, line);
    }
    // Text longer than the scene was made for gets a scene sized to it.
    mScene->Reserve(mScene->NumSprites() + static_cast<std::int32_t>(text.NumFragments()));
    text.End(mTextYSize);
    mEndTextSprite = mScene->NumSprites();

    // The edge strips, then the hint on the bottom one: drawn after the text, over it.
    const std::int32_t bottomEdgeY = Render::CDisplay::WindowYSize - EdgeYSize;
    Text::CText hint(mKestrel, std::make_unique<Text::CProcessor>(), *mScene, Render::CDisplay::WindowYSize,
                     Render::CDisplay::WindowXSize / 2, bottomEdgeY + 6, -1, 0.5f, 0, 0.0f);
    hint.SetFont(*mFont, HintFontSize);
    hint.Write(Hint);
    mScene->Reserve(mScene->NumSprites() + 2 + static_cast<std::int32_t>(hint.NumFragments()));
    for (const std::int32_t y : {0, bottomEdgeY})
    {
        mScene->SetSprite(mScene->CreateSprite(), 0, y, Render::CDisplay::WindowXSize, EdgeYSize, edgeImage);
    }
    hint.End();
}

void CInstructionsController::WriteLine(Text::CText& aText, const std::string& aLine)
{
    // Gap lines write a space so that their height follows the gap's font size.
    if (aLine == "-" || aLine == "--")
    {
        aText.SetFont(*mFont, aLine == "-" ? SmallGapSize : mGameInfo.MenuFontSize() + LargeGapExtra);
        aText.Write(" \n");
        aText.SetFont(*mFont, mGameInfo.MenuFontSize());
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
    mScrollPos += aDelta;
    for (std::int32_t id = mFirstTextSprite; id < mEndTextSprite; ++id)
    {
        mScene->MoveSprite(static_cast<std::uint32_t>(id), 0, -aDelta);
    }
    mKestrel.Core().Redraw();
}

} // namespace Game
