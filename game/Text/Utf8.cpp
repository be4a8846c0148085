/*
 * Decodes one UTF-8 character at a time for the line breaker and the rasteriser, rejecting unknown
 * lead bytes, truncated or broken sequences, overlong forms, surrogates and values past U+10FFFF.
 */
#include "game/Text/Utf8.h"

#include <cstdint>

namespace Text
{

char32_t NextCharacter(std::string_view aText, std::size_t& aIndex)
{
    constexpr char32_t Replacement = 0xFFFD;
    // aIndex must be below aText's size.
    const auto lead = static_cast<std::uint8_t>(aText[aIndex]);
    std::size_t length = 0;
    char32_t character = 0;
    char32_t smallest = 0; // overlong forms below this are malformed
    if (lead < 0x80)
    {
        ++aIndex;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2, character = lead & 0x1F, smallest = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3, character = lead & 0x0F, smallest = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4, character = lead & 0x07, smallest = 0x10000;
    }
    else
    {
        ++aIndex;
        return Replacement;
    }
    if (aIndex + length > aText.size())
    {
        ++aIndex;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<std::uint8_t>(aText[aIndex + i]);
        if ((next & 0xC0) != 0x80)
        {
            // Only the lead byte is skipped, so the byte that broke the sequence is read next as
            // its own character.
            ++aIndex;
            return Replacement;
        }
        character = (character << 6) | (next & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below 0x80, so it is overlong and yields U+FFFD.
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    {
        ++aIndex;
        return Replacement;
    }
    aIndex += length;
    return character;
}

} // namespace Text
