/*
 * Turns a key script into a flat list of keys by taking each comma-separated item, removing its
 * whitespace, splitting it at an optional star into name and repeat count, lowercasing the name
 * and looking it up in a fixed table of seven names.
 */
#include "bench/game/CKeyScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace GameBench
{

std::vector<QBasic::EKey> CKeyScript::Parse(const std::string& aText)
{
    using QBasic::EKey;
    static const std::array<std::pair<const char*, EKey>, 7> names{{{"left", EKey::Left},
                                                                    {"right", EKey::Right},
                                                                    {"up", EKey::Up},
                                                                    {"down", EKey::Down},
                                                                    {"enter", EKey::Enter},
                                                                    {"delete", EKey::Delete},
                                                                    {"escape", EKey::Escape}}};
    std::vector<EKey> keys;
    std::istringstream items(aText);
    std::string item;
    while (std::getline(items, item, ','))
    {
        // Whitespace anywhere in an item is removed, so " enter * 3 " reads as Enter*3; an item
        // left empty, as between two commas, is skipped.
        item.erase(std::remove_if(item.begin(), item.end(), [](unsigned char c) { return std::isspace(c); }),
                   item.end());
        if (item.empty())
            continue;
        int count = 1;
        if (const auto star = item.find('*'); star != std::string::npos)
        {
            // std::stoi throws std::invalid_argument when no digits follow the star, so a bad
            // count ends parsing just as an unknown name does.
            count = std::stoi(item.substr(star + 1));
            item.resize(star);
        }
        std::transform(item.begin(), item.end(), item.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto named = std::find_if(names.begin(), names.end(), [&](const auto& aName) { return item == aName.first; });
        if (named == names.end())
            throw std::invalid_argument("unknown key name: " + item);
        // For example "Up*2" appends Up twice.
        keys.insert(keys.end(), static_cast<std::size_t>(count), named->second);
    }
    return keys;
}

} // namespace GameBench
