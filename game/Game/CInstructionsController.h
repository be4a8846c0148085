#pragma once

#include "engine/Kestrel/EKey.h"
#include "game/Game/CGameInfo.h"
#include "game/Render/CPictureScale.h"
#include "game/Render/CScene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrel
{
class IFont;
class IKestrel;
class ITexture;
} // namespace Kestrel

namespace Text
{
class CText;
}

namespace Game
{

class IUIEvents;

// The scrolling page of "Instructions.txt" on a calm page of its own, between an
// edge strip at the top and one at the bottom that says how to leave; the strips
// are drawn over the text, so scrolled text never runs into them. It is built
// on its first display and keeps its scroll position for the rest of the run.
class CInstructionsController
{
public:
    static constexpr std::int32_t ScrollStep = 200;
    static constexpr std::int32_t VisibleYSize = 576 - 60; // the band the text scrolls through
    static constexpr std::int32_t EdgeYSize = 30;           // each edge strip, above and below the band

    CInstructionsController(Kestrel::IKestrel& aKestrel, IUIEvents& aUIEvents, const CGameInfo& aGameInfo);

    void Render();
    // Up and Down scroll; Enter and Escape return to the menu.
    void OnKeyDown(Kestrel::EKey aKey);

private:
    void Initialise();
    // Lays the page out at the picture's size now, scrolled as it was.
    void Layout();
    void WriteLine(Text::CText& aText, const std::string& aLine);
    void Scroll(std::int32_t aDelta);
    // Moves the text's sprites by aDeltaY picture pixels.
    void MoveText(std::int32_t aDeltaY);

    Kestrel::IKestrel& mKestrel;
    IUIEvents& mUIEvents;
    const CGameInfo& mGameInfo;
    bool mInitialised = false;
    Kestrel::ITexture* mPageImage = nullptr;   // "Instructions.png"
    Kestrel::ITexture* mEdgeImage = nullptr;   // "Instructions edge.png"
    Kestrel::IFont* mFont = nullptr;           // the menu font
    std::unique_ptr<Render::CScene> mScene;
    std::uint32_t mPageSprite = 0;
    std::int32_t mFirstTextSprite = 0;         // the text's sprites, the ones that scroll:
    std::int32_t mEndTextSprite = 0;           // from mFirstTextSprite up to this one
    std::vector<std::string> mLines;           // "Instructions.txt", read once
    // Positions below are in the layout's pixels (CPictureScale).
    std::int32_t mScrollPos = 0;               // how far the text has moved up
    std::int32_t mTextYSize = 0;               // height of the laid-out text
    Render::CPictureScale mScale{Render::CPictureScale::LayoutXSize, Render::CPictureScale::LayoutYSize};
};

} // namespace Game
