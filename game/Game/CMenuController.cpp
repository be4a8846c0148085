#include "game/Game/CMenuController.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IFontModule.h"
#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/ITexture.h"
#include "engine/Kestrel/ITextureModule.h"
#include "game/Game/IUIEvents.h"
#include "game/Render/CDisplay.h"
#include "game/Render/TextureSampling.h"
#include "game/Text/CText.h"

#include <epoxy/gl.h>

namespace Game
{

namespace
{

constexpr std::int32_t SceneCapacity = 20;
constexpr std::int32_t TextX = 400;
constexpr std::int32_t CursorX = 375;
constexpr std::int32_t CursorXSize = 13;
constexpr std::int32_t CursorYSize = 17;
constexpr std::int32_t MenuBottom = 544; // the last line ends LinePitch above this

} // namespace

CMenuController::CMenuController(Kestrel::IKestrel& aKestrel, IUIEvents& aUIEvents, const CGameInfo& aGameInfo)
    : mKestrel(aKestrel)
    , mUIEvents(aUIEvents)
    , mGameInfo(aGameInfo)
{
}

void CMenuController::Initialise()
{
    mTitleImage = &mKestrel.Textures().LoadImage("Title.png");
    Render::SetSampling(*mTitleImage, Render::ESampling::Linear);
    mCursorImage = &mKestrel.Textures().LoadImage("Menu cursor.png");
    Render::SetSampling(*mCursorImage, Render::ESampling::Linear);
    Kestrel::Check(glGetError() == GL_NO_ERROR, "OpenGL error after loading the menu's pictures");
    mFont = &mKestrel.Fonts().LoadFont(mGameInfo.MenuFont());
    mScene = std::make_unique<Render::CScene>(mKestrel, SceneCapacity);
    mTitleSprite = mScene->CreateSprite();
    mScene->SetSprite(mTitleSprite, 0, 0, Render::CDisplay::WindowXSize, Render::CDisplay::WindowYSize, *mTitleImage);
    mCursorSprite = mScene->CreateSprite();

    Text::CText title(mKestrel, std::make_unique<Text::CProcessor>(), *mScene, Render::CDisplay::WindowYSize,
                      Render::CDisplay::WindowXSize / 2, 35, 920, 0.5f, 0, 0.0f);
    title.SetFont(mKestrel.Fonts().LoadFont(mGameInfo.TitleFont()), mGameInfo.TitleFontSize());
    title.Write(mGameInfo.Title());
    title.End();
    mNumStaticSprites = mScene->NumSprites();
}

void CMenuController::Reset(bool aHasResume)
{
    mModel.Reset(aHasResume);
    UpdateMenuText();
    UpdateCursor();
}

void CMenuController::Render()
{
    mScene->Render();
}

void CMenuController::OnKeyDown(Kestrel::EKey aKey)
{
    switch (aKey)
    {
    case Kestrel::EKey::Up:
        if (mModel.Up())
        {
            UpdateCursor();
            mKestrel.Core().Redraw();
        }
        break;
    case Kestrel::EKey::Down:
        if (mModel.Down())
        {
            UpdateCursor();
            mKestrel.Core().Redraw();
        }
        break;
    case Kestrel::EKey::Enter:
        MenuItem();
        break;
    default:
        break;
    }
}

void CMenuController::UpdateMenuText()
{
    mScene->Reset(mNumStaticSprites);
    if (mModel.Page() == CMenuModel::EPage::Load)
    {
        mModel.SetSlotDates(FindSaves());
    }
    Text::CText text(mKestrel, std::make_unique<Text::CProcessor>(), *mScene, Render::CDisplay::WindowYSize, TextX,
                     MenuBottom - LinePitch * mModel.NumItems(), -1, 0.0f, LineSpacing, 0.0f);
    text.SetFont(*mFont, mGameInfo.MenuFontSize());
    for (const std::string& line : mModel.Lines())
    {
        text.Write(line + "\n");
    }
    text.End();
}

void CMenuController::UpdateCursor()
{
    // One pixel below the top of the text block, one line pitch per line.
    const std::int32_t y = MenuBottom + 1 - LinePitch * (mModel.NumItems() - mModel.Line());
    mScene->SetSprite(mCursorSprite, CursorX, y, CursorXSize, CursorYSize, *mCursorImage);
}

void CMenuController::MenuItem()
{
    const CMenuModel::SChoice choice = mModel.Choice();
    switch (choice.mAction)
    {
    case CMenuModel::EAction::Nothing:
        break;
    case CMenuModel::EAction::Resume:
        mUIEvents.Resume();
        break;
    case CMenuModel::EAction::NewGame:
        mUIEvents.NewGame();
        break;
    case CMenuModel::EAction::ShowLoadPage:
        ChangeMenu(CMenuModel::EPage::Load);
        break;
    case CMenuModel::EAction::Instructions:
        mUIEvents.Instructions();
        break;
    case CMenuModel::EAction::Quit:
        mKestrel.Core().Quit();
        break;
    case CMenuModel::EAction::ShowMainPage:
        ChangeMenu(CMenuModel::EPage::Main);
        break;
    case CMenuModel::EAction::LoadGame:
        mUIEvents.LoadGame(choice.mSlot);
        break;
    }
}

void CMenuController::ChangeMenu(CMenuModel::EPage aMenu)
{
    mModel.ChangePage(aMenu);
    UpdateMenuText();
    UpdateCursor();
    mKestrel.Core().Redraw();
}

CMenuModel::SlotDates CMenuController::FindSaves()
{
    Kestrel::ICoreModule& core = mKestrel.Core();
    const auto files = core.GetLocalFiles();
    CMenuModel::SlotDates dates;
    for (std::int32_t slot = 0; slot < CMenuModel::NumSlots; ++slot)
    {
        // Exact names only: "Save1.sav" is not slot 1's file. An empty file holds no
        // game: the program leaves one behind when it looks into a slot never saved in.
        const auto file = files.find(CMenuModel::SaveFileName(slot));
        if (file != files.end() && file->second.Size > 0)
        {
            dates[static_cast<std::size_t>(slot)] = core.FormatDateTime(file->second.LastWriteTime);
        }
    }
    return dates;
}

} // namespace Game
