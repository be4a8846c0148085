#include "util/CTextFileReader.h"

#include <array>
#include <stdexcept>

namespace Util
{

namespace
{

constexpr char32_t LineFeed = 0x0A;
constexpr char32_t CarriageReturn = 0x0D;
constexpr char32_t ReplacementCharacter = 0xFFFD;

// Windows-1252 bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The five
// bytes the code page leaves undefined read as the replacement character.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};
static_assert(Windows1252High[0x01] == ReplacementCharacter);

} // namespace

CTextFileReader::CTextFileReader(IByteStream& aStream, EEncoding aEncoding)
    : mStream(aStream), mEncoding(aEncoding)
{
}

bool CTextFileReader::ReadChar(char32_t& aChar)
{
    if (mEncoding == EEncoding::Detect)
    {
        DetectEncoding();
    }
    char32_t c = 0;
    if (mHasNextChar)
    {
        c = mNextChar;
        mHasNextChar = false;
    }
    else if (!GetChar(c))
    {
        // Also when detection read the last bytes ahead: the text still ends
        // with a line feed.
        if (mFirstChar)
        {
            return false;
        }
        // The last line gets its line end.
        aChar = LineFeed;
        mFirstChar = true;
        return true;
    }

    if (c == LineFeed || c == CarriageReturn)
    {
        aChar = LineFeed;
        mFirstChar = true;
        char32_t next = 0;
        if (c == CarriageReturn && GetChar(next) && next != LineFeed)
        {
            mNextChar = next;
            mHasNextChar = true;
        }
        return true;
    }
    aChar = c;
    mFirstChar = false;
    return true;
}

void CTextFileReader::DetectEncoding()
{
    mEncoding = EEncoding::ANSI;
    std::uint8_t b0 = 0;
    if (!ReadFileByte(b0))
    {
        return;
    }
    mData.push_back(b0);
    if (b0 != 0xEF && b0 != 0xFE && b0 != 0xFF)
    {
        return;
    }
    std::uint8_t b1 = 0;
    if (!ReadFileByte(b1))
    {
        return;
    }
    mData.push_back(b1);
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF))
    {
        mEncoding = b0 == 0xFF ? EEncoding::UTF16LE : EEncoding::UTF16BE;
        mData.clear();
        return;
    }
    std::uint8_t b2 = 0;
    if (b0 == 0xEF && b1 == 0xBB && ReadFileByte(b2))
    {
        mData.push_back(b2);
        if (b2 == 0xBF)
        {
            mEncoding = EEncoding::UTF8;
            mData.clear();
        }
    }
}

bool CTextFileReader::GetChar(char32_t& aChar)
{
    switch (mEncoding)
    {
    case EEncoding::ANSI:
        return ReadCharANSI(aChar);
    case EEncoding::UTF8:
        return ReadCharUTF8(aChar);
    case EEncoding::UTF16LE:
        return ReadCharUTF16(aChar, false);
    case EEncoding::UTF16BE:
        return ReadCharUTF16(aChar, true);
    case EEncoding::Detect:
        break;
    }
    throw std::logic_error("Invalid encoding type");
}

bool CTextFileReader::ReadCharANSI(char32_t& aChar)
{
    std::uint8_t byte = 0;
    if (!GetByte(byte))
    {
        return false;
    }
    aChar = (byte >= 0x80 && byte < 0xA0) ? Windows1252High[byte - 0x80] : char32_t{byte};
    return true;
}

bool CTextFileReader::ReadCharUTF8(char32_t& aChar)
{
    std::uint8_t lead = 0;
    if (!GetByte(lead))
    {
        return false;
    }
    int following = 0;
    char32_t value = 0;
    char32_t smallest = 0; // the smallest value a sequence of this length may carry
    if (lead < 0x80)
    {
        aChar = lead;
        return true;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        following = 1;
        value = lead & 0x1F;
        smallest = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        following = 2;
        value = lead & 0x0F;
        smallest = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        following = 3;
        value = lead & 0x07;
        smallest = 0x10000;
    }
    else
    {
        return Malformed();
    }
    for (int i = 0; i < following; ++i)
    {
        std::uint8_t next = 0;
        if (!GetByte(next))
        {
            return false;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
    {
        return Malformed();
    }
    aChar = value;
    return true;
}

bool CTextFileReader::ReadCharUTF16(char32_t& aChar, bool aBigEndian)
{
    std::uint32_t unit = 0;
    if (!ReadUnitUTF16(unit, aBigEndian))
    {
        return false;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF)
    {
        return Malformed();
    }
    if (unit >= 0xD800 && unit <= 0xDBFF)
    {
        std::uint32_t low = 0;
        if (!ReadUnitUTF16(low, aBigEndian))
        {
            return false;
        }
        if (low < 0xDC00 || low > 0xDFFF)
        {
            return Malformed();
        }
        aChar = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        return true;
    }
    aChar = unit;
    return true;
}

bool CTextFileReader::ReadUnitUTF16(std::uint32_t& aUnit, bool aBigEndian)
{
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    if (!GetByte(first) || !GetByte(second))
    {
        return false;
    }
    aUnit = aBigEndian ? (std::uint32_t{first} << 8) | second : (std::uint32_t{second} << 8) | first;
    return true;
}

bool CTextFileReader::GetByte(std::uint8_t& aByte)
{
    if (mDataPosition < mData.size())
    {
        aByte = mData[mDataPosition++];
        return true;
    }
    if (mEOF)
    {
        return false;
    }
    return ReadFileByte(aByte);
}

bool CTextFileReader::ReadFileByte(std::uint8_t& aByte)
{
    if (!mStream.ReadByte(aByte))
    {
        mEOF = true;
        return false;
    }
    return true;
}

bool CTextFileReader::Malformed()
{
    mEOF = true;
    mData.clear();
    mDataPosition = 0;
    return false;
}

} // namespace Util
