#pragma once

#include <cstddef>
#include <string_view>

namespace Text
{

// Decodes the UTF-8 character that starts at aIndex of aText and moves aIndex past
// it. A malformed sequence decodes as U+FFFD and moves one byte on, so every byte
// of any text is consumed.
char32_t NextCharacter(std::string_view aText, std::size_t& aIndex);

} // namespace Text
