#pragma once

#include "qbasic/CByteString.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QBasic
{

// Converts between UTF-8 host text and code page 437 program bytes, using the
// IBM PC character set: bytes 01 to 1F and 7F are display glyphs (a smiley, card
// suits, arrows, a house), not control characters. Every byte decodes; a
// character outside the set cannot be encoded, and neither can line feed,
// carriage return or tab, since their bytes stand for glyphs.
class CCP437Encoder
{
public:
    CCP437Encoder();

    // Throws std::runtime_error("Can't map unicode character to CP437") when the
    // text holds a character outside the set (or is not valid UTF-8).
    CByteString Encode(std::string_view aText) const;
    // The byte of one character, or nothing for a character outside the set.
    std::optional<char> EncodeChar(char32_t aChar) const;
    std::string Decode(CByteView aData) const;

private:
    struct SMapPair
    {
        char32_t mUnicode;
        std::uint8_t mCP437;
    };

    std::array<char32_t, 256> mToUnicodeMap; // the character of each byte
    std::array<SMapPair, 256> mToCP437Map;   // the same pairs sorted by character
};

} // namespace QBasic
