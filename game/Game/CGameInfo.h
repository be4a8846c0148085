#pragma once

#include <cstdint>
#include <string>

namespace Game
{

// What GameInfo.json says about the game: its title and the two fonts.
class CGameInfo
{
public:
    CGameInfo(std::string aTitle, std::string aTitleFont, std::int32_t aTitleFontSize, std::string aMenuFont,
              std::int32_t aMenuFontSize);

    // Reads the top-level members "Title", "TitleFont", "TitleFontSize", "MenuFont"
    // and "MenuFontSize" of a JSON text; throws when the text is not JSON or a
    // member is missing or of the wrong kind (sizes must be whole numbers).
    static CGameInfo FromJson(const std::string& aJsonText);

    const std::string& Title() const { return mTitle; }
    const std::string& TitleFont() const { return mTitleFont; }
    std::int32_t TitleFontSize() const { return mTitleFontSize; }
    const std::string& MenuFont() const { return mMenuFont; }
    std::int32_t MenuFontSize() const { return mMenuFontSize; }

private:
    std::string mTitle;           // drawn on the title menu
    std::string mTitleFont;       // font file of the title, in the data directory
    std::int32_t mTitleFontSize;  // pixel size of the title font
    std::string mMenuFont;        // font file of the menu items and the instructions
    std::int32_t mMenuFontSize;   // pixel size of the menu font
};

} // namespace Game
