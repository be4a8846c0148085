#pragma once

#include "engine/Kestrel/EKey.h"
#include "game/Game/CGameInfo.h"
#include "game/Game/CMenuModel.h"
#include "game/Render/CPictureScale.h"
#include "game/Render/CScene.h"

#include <cstdint>
#include <memory>

namespace Kestrel
{
class IFont;
class IKestrel;
class ITexture;
} // namespace Kestrel

namespace Game
{

class IUIEvents;

// The title menu: the title picture and text, a main page (Resume while a game
// runs, New Game, Load Game, Instructions, Quit), a load page (Back and the four
// save slots) and the question asked before a game in progress is thrown away,
// driven by Up, Down and Enter; Delete and Escape go back a page.
class CMenuController
{
public:
    static constexpr std::int32_t LinePitch = 50;  // the cursor's step from line to line
    static constexpr std::int32_t LineSpacing = 23; // added to the menu font's line height

    CMenuController(Kestrel::IKestrel& aKestrel, IUIEvents& aUIEvents, const CGameInfo& aGameInfo);

    // Loads the pictures and fonts and builds the sprites that every page shows.
    void Initialise();
    // Main page with its first line chosen; "Resume" is offered when aHasResume.
    void Reset(bool aHasResume);
    // Draws the menu, laid out anew first when the picture's size has changed.
    void Render();
    void OnKeyDown(Kestrel::EKey aKey);

private:
    // Builds the sprites that every page shows, at the picture's size now.
    void Layout();
    void UpdateMenuText();
    void UpdateCursor();
    void MenuItem();
    void ChangeMenu(CMenuModel::EPage aMenu);
    // Shows the model's page and cursor as they are now.
    void RefreshPage();
    CMenuModel::Slots FindSaves();

    Kestrel::IKestrel& mKestrel;
    IUIEvents& mUIEvents;
    const CGameInfo& mGameInfo;
    CMenuModel mModel;                          // page, chosen line and slots
    Kestrel::ITexture* mTitleImage = nullptr;   // "Title.png"
    Kestrel::ITexture* mCursorImage = nullptr;  // "Menu cursor.png"
    Kestrel::IFont* mFont = nullptr;            // the menu font
    Kestrel::IFont* mTitleFont = nullptr;       // the title's font
    std::unique_ptr<Render::CScene> mScene;
    std::uint32_t mTitleSprite = 0;
    std::uint32_t mCursorSprite = 0;
    std::int32_t mNumStaticSprites = 0;         // title picture, cursor and title text
    bool mLocalFilesFailureLogged = false;      // the local directory's failure is in the log
    Render::CPictureScale mScale{Render::CPictureScale::LayoutXSize, Render::CPictureScale::LayoutYSize};
};

} // namespace Game
