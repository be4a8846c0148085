/*
 * Draws and drives the title menu. Initialise loads the pictures and fonts and creates the scene,
 * so it must run before Reset or Render touch mScene. Layout puts the title picture, the cursor
 * sprite and the game title first in the scene and counts them in mNumStaticSprites.
 * UpdateMenuText resets the scene back to that count and writes the model's lines after them, and
 * UpdateCursor places the cursor on the model's current line. OnKeyDown moves the model, then
 * redraws, refreshes the page or hands the choice to IUIEvents.
 */
#include "game/Game/CMenuController.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IFontModule.h"
#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/ITexture.h"
#include "engine/Kestrel/ITextureModule.h"
#include "game/Game/IUIEvents.h"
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
    // glGetError reports any error flagged since its last call, so this check covers both picture
    // loads and their sampling changes together.
    Kestrel::Check(glGetError() == GL_NO_ERROR, "OpenGL error after loading the menu's pictures");
    mFont = &mKestrel.Fonts().LoadFont(mGameInfo.MenuFont());
    mTitleFont = &mKestrel.Fonts().LoadFont(mGameInfo.TitleFont());
    mScene = std::make_unique<Render::CScene>(mKestrel, SceneCapacity);
    mScale = Render::CPictureScale::Current(mKestrel);
    Layout();
}

void CMenuController::Layout()
{
    mScene->Reset(0);
    // Starting from an empty scene, the title picture is the first sprite and the cursor the
    // second; the cursor only gets its picture and place in UpdateCursor.
    mTitleSprite = mScene->CreateSprite();
    mScene->SetSprite(mTitleSprite, 0, 0, mScale.PictureXSize(), mScale.PictureYSize(), *mTitleImage);
    mCursorSprite = mScene->CreateSprite();

    Text::CText title(mKestrel, std::make_unique<Text::CProcessor>(), *mScene, mScale.PictureYSize(),
                      mScale(Render::CPictureScale::LayoutXSize / 2), mScale(35), mScale(920), 0.5f, 0, 0.0f);
    title.SetFont(*mTitleFont, mScale(mGameInfo.TitleFontSize()));
    title.Write(mGameInfo.Title());
    title.End();
    // Every sprite up to this count survives UpdateMenuText, which resets the scene only down to
    // here.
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
    // Layout resets the whole scene, so the menu text and the cursor are rebuilt after it at the
    // new scale, or they would vanish.
    if (const Render::CPictureScale scale = Render::CPictureScale::Current(mKestrel); scale != mScale)
    {
        mScale = scale;
        Layout();
        UpdateMenuText();
        UpdateCursor();
    }
    mScene->Render();
}

void CMenuController::OnKeyDown(Kestrel::EKey aKey)
{
    switch (aKey)
    {
    case Kestrel::EKey::Up:
        // The cursor moves and the frame redraws only when the model reports that the line
        // changed.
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
    case Kestrel::EKey::Escape:
    case Kestrel::EKey::Delete:
        // Escape and Delete both step back; the page is rebuilt only when the model reports a
        // change.
        if (mModel.Back())
        {
            RefreshPage();
        }
        break;
    default:
        break;
    }
}

void CMenuController::UpdateMenuText()
{
    mScene->Reset(mNumStaticSprites);
    // The load page rescans the save files each time its text is built, so the slots shown match
    // the files as they are now.
    if (mModel.Page() == CMenuModel::EPage::Load)
    {
        mModel.SetSlots(FindSaves());
    }
    // The block is anchored at its bottom. With 4 items its top is MenuBottom - 4 * LinePitch, so
    // the last line ends one LinePitch above 544.
    Text::CText text(mKestrel, std::make_unique<Text::CProcessor>(), *mScene, mScale.PictureYSize(), mScale(TextX),
                     mScale(MenuBottom - LinePitch * mModel.NumItems()), -1, 0.0f, mScale(LineSpacing), 0.0f);
    text.SetFont(*mFont, mScale(mGameInfo.MenuFontSize()));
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
    mScene->SetSprite(mCursorSprite, mScale(CursorX), mScale(y), mScale(CursorXSize), mScale(CursorYSize),
                      *mCursorImage);
}

void CMenuController::MenuItem()
{
    const CMenuModel::SChoice choice = mModel.Choice();
    // Off the question page, a choice the model says abandons something becomes a question first.
    // On the question page the choice runs at once, so an answer is never asked again.
    if (mModel.Page() != CMenuModel::EPage::Question && mModel.Abandons(choice))
    {
        mModel.Ask(choice);
        RefreshPage();
        return;
    }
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
    // KeepGame returns to the main page, the same as ShowMainPage.
    case CMenuModel::EAction::KeepGame:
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
    RefreshPage();
}

void CMenuController::RefreshPage()
{
    UpdateMenuText();
    UpdateCursor();
    mKestrel.Core().Redraw();
}

CMenuModel::Slots CMenuController::FindSaves()
{
    Kestrel::ICoreModule& core = mKestrel.Core();
    CMenuModel::Slots slots;
    std::unordered_map<std::string, Kestrel::SFileEntry> files;
    try
    {
        files = core.GetLocalFiles();
    }
    catch (const std::exception& aFailure)
    {
        // A local directory that cannot be had (a plain file in its place) holds no
        // saves: the page shows empty slots, and the log says why, once a run.
        if (!mLocalFilesFailureLogged)
        {
            mLocalFilesFailureLogged = true;
            core.Log(std::string("No saved games can be listed: ") + aFailure.what());
        }
        return slots;
    }
    for (std::int32_t slot = 0; slot < CMenuModel::NumSlots; ++slot)
    {
        // Exact names only: "Save1.sav" is not slot 1's file.
        const std::string name = CMenuModel::SaveFileName(slot);
        CMenuModel::SSlot& found = slots[static_cast<std::size_t>(slot)];
        // Every slot's file is opened, even one missing from the listing. A read failure marks the
        // slot Unreadable before its size or listing entry is looked at.
        auto stream = core.OpenLocalFile(name);
        if (!stream->ReadFailure().empty())
        {
            found.mState = CMenuModel::SSlot::EState::Unreadable;
        }
        else if (const auto file = files.find(name); file != files.end() && stream->Size() > 0)
        {
            // An empty file holds no game (older versions left one behind when they
            // looked into a slot never saved in).
            found.mState = CMenuModel::SSlot::EState::Saved;
            // The date shown is the listing's last write time, formatted by the core.
            found.mDate = core.FormatDateTime(file->second.LastWriteTime);
        }
        // The stream is closed for every slot, whatever state the slot ended in.
        core.CloseFile(std::move(stream));
    }
    return slots;
}

} // namespace Game
