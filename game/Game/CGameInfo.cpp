/*
 * Builds a CGameInfo from the text of GameInfo.json. FromJson parses the text, requires an object
 * at the top level, and reads each member through StringMember or IntegerMember. Those helpers
 * throw std::runtime_error naming the member when its kind is wrong, while a member that is
 * missing makes nlohmann's at() throw first.
 */
#include "game/Game/CGameInfo.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Game
{

namespace
{

std::string StringMember(const nlohmann::json& aObject, const char* aName)
{
    const nlohmann::json& member = aObject.at(aName);
    if (!member.is_string())
    {
        throw std::runtime_error(std::string("GameInfo.json: \"") + aName + "\" must be a string");
    }
    return member.get<std::string>();
}

std::int32_t IntegerMember(const nlohmann::json& aObject, const char* aName)
{
    // A number written with a fraction or an exponent is a float to the JSON reader.
    const nlohmann::json& member = aObject.at(aName);
    // is_number_integer accepts both signed and unsigned JSON integers, so 18 passes and 18.5 does
    // not.
    if (!member.is_number_integer())
    {
        throw std::runtime_error(std::string("GameInfo.json: \"") + aName + "\" must be a whole number");
    }
    return static_cast<std::int32_t>(member.get<std::int64_t>());
}

} // namespace

CGameInfo::CGameInfo(std::string aTitle, std::string aTitleFont, std::int32_t aTitleFontSize, std::string aMenuFont,
                     std::int32_t aMenuFontSize)
    : mTitle(std::move(aTitle))
    , mTitleFont(std::move(aTitleFont))
    , mTitleFontSize(aTitleFontSize)
    , mMenuFont(std::move(aMenuFont))
    , mMenuFontSize(aMenuFontSize)
{
}

CGameInfo CGameInfo::FromJson(const std::string& aJsonText)
{
    // parse throws on text that is not JSON, before any member is looked at.
    const nlohmann::json root = nlohmann::json::parse(aJsonText);
    if (!root.is_object())
    {
        throw std::runtime_error("GameInfo.json: the top level must be an object");
    }
    return CGameInfo(StringMember(root, "Title"), StringMember(root, "TitleFont"),
                     IntegerMember(root, "TitleFontSize"), StringMember(root, "MenuFont"),
                     IntegerMember(root, "MenuFontSize"));
}

} // namespace Game
