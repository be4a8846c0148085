/*
 * Converts between UTF-8 text and code page 437 bytes through two tables built once per process.
 * Decoding uses an array of code points indexed by byte; encoding uses the same 256 pairs sorted
 * by code point and searched by binary search. Encode reads one UTF-8 character at a time with
 * NextCodePoint, looks each up with EncodeChar, and throws on the first character that has no
 * byte. Decode only indexes the array and has no failure of its own.
 */
#include "qbasic/CCP437Encoder.h"

#include "util/CStringBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace QBasic
{

namespace
{

// Bytes 00 to 1F: U+0000, then the IBM PC display glyphs.
constexpr char32_t LowGlyphs[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

constexpr char32_t House = 0x2302; // byte 7F

// Bytes 80 to FF.
constexpr char32_t HighCharacters[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

[[noreturn]] void CannotMap()
{
    throw std::runtime_error("Can't map unicode character to CP437");
}

// Decodes the UTF-8 character at aPosition and advances past it; malformed text
// has no character to map.
char32_t NextCodePoint(std::string_view aText, std::size_t& aPosition)
{
    // The caller keeps aPosition inside aText, and each call advances it by at least one byte, so
    // Encode's loop always ends.
    const auto lead = static_cast<unsigned char>(aText[aPosition++]);
    if (lead < 0x80)
    {
        return lead;
    }
    int following = 0;
    char32_t value = 0;
    // The lead byte's high bits give the number of continuation bytes, and its remaining bits
    // become the top of the value. A stray continuation byte, or a byte from F8 up, matches no
    // pattern and is refused.
    if ((lead & 0xE0) == 0xC0)
    {
        following = 1;
        value = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        following = 2;
        value = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        following = 3;
        value = lead & 0x07;
    }
    else
    {
        CannotMap();
    }
    for (int i = 0; i < following; ++i)
    {
        // Each continuation byte must be present and have the form 10xxxxxx, so a sequence cut off
        // at the end of the text is refused.
        if (aPosition >= aText.size() || (static_cast<unsigned char>(aText[aPosition]) & 0xC0) != 0x80)
        {
            CannotMap();
        }
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
        value = (value << 6) | (static_cast<unsigned char>(aText[aPosition++]) & 0x3F);
    }
    return value;
}

} // namespace

CCP437Encoder::CCP437Encoder()
{
    // The tables are the same for every encoder: built and sorted once, then copied, since
    // an encoder is made wherever one string is converted (a file name, a value shown).
    static const auto tables = []
    {
        // first holds the byte-to-character array; second holds the pairs that are sorted by
        // character below.
        std::pair<std::array<char32_t, 256>, std::array<SMapPair, 256>> built;
        auto& [toUnicode, toCP437] = built;
        for (std::size_t byte = 0; byte < 256; ++byte)
        {
            // Bytes 20 to 7E keep their own value, so printable ASCII maps to itself.
            char32_t unicode = static_cast<char32_t>(byte);
            if (byte < 0x20)
            {
                unicode = LowGlyphs[byte];
            }
            else if (byte == 0x7F)
            {
                unicode = House;
            }
            else if (byte >= 0x80)
            {
                unicode = HighCharacters[byte - 0x80];
            }
            toUnicode[byte] = unicode;
            toCP437[byte] = SMapPair{unicode, static_cast<std::uint8_t>(byte)};
        }
        // Sorting by character lets EncodeChar find a byte with lower_bound instead of scanning
        // all 256 pairs.
        std::sort(toCP437.begin(), toCP437.end(),
                  [](const SMapPair& aLeft, const SMapPair& aRight) { return aLeft.mUnicode < aRight.mUnicode; });
        return built;
    }();
    // A function-local static is initialised once even when several threads get here, as C++
    // guarantees; each encoder then takes its own copy.
    mToUnicodeMap = tables.first;
    mToCP437Map = tables.second;
}

CByteString CCP437Encoder::Encode(std::string_view aText) const
{
    CByteString bytes;
    // Each character gives one byte and takes at least one UTF-8 byte, so the result is never
    // longer than the text.
    bytes.reserve(aText.size());
    std::size_t position = 0;
    while (position < aText.size())
    {
        const std::optional<char> byte = EncodeChar(NextCodePoint(aText, position));
        if (!byte)
        {
            CannotMap();
        }
        bytes.push_back(*byte);
    }
    return bytes;
}

std::optional<char> CCP437Encoder::EncodeChar(char32_t aChar) const
{
    const auto found =
        std::lower_bound(mToCP437Map.begin(), mToCP437Map.end(), aChar,
                         [](const SMapPair& aPair, char32_t aUnicode) { return aPair.mUnicode < aUnicode; });
    if (found == mToCP437Map.end() || found->mUnicode != aChar)
    {
        return std::nullopt;
    }
    return static_cast<char>(found->mCP437);
}

std::string CCP437Encoder::Decode(CByteView aData) const
{
    Util::CStringBuilder builder;
    for (const char byte : aData)
    {
        // The array has an entry for every one of the 256 bytes, so every byte has a character to
        // append.
        builder.AppendChar(mToUnicodeMap[static_cast<unsigned char>(byte)]);
    }
    return std::string(builder.GetString());
}

} // namespace QBasic
