/*
 * Decodes Windows-1252, UTF-8 and UTF-16 in either byte order, one character per call, straight
 * from an IByteStream, and decides the encoding of an unmarked stream. DetectEncoding tries
 * ReadByteOrderMark first. Otherwise it runs a second decoder over the rest of the stream to test
 * for valid UTF-8, then restores the position. Each ReadChar dispatches on the fixed encoding.
 * Every malformed case goes through SetMalformed, which latches the flag and returns false, so one
 * bad sequence ends all later reads.
 */
#include "util/CTextDecoder.h"

#include "util/Contracts.h"

#include <array>

namespace Util
{

namespace
{

// Windows-1252 bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The five
// bytes the code page leaves undefined read as the replacement character.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// True when the text from the stream's position to its end is valid UTF-8; the
// position is left where it was.
bool IsValidUTF8(IByteStream& aStream)
{
    // Decodes to the end of the stream, so detection reads all the remaining text once before the
    // real decoding starts.
    const std::int64_t start = aStream.Position();
    CTextDecoder decoder(aStream, EEncoding::UTF8);
    char32_t c = 0;
    while (decoder.ReadChar(c))
    {
    }
    aStream.Seek(start, ESeekOrigin::Begin);
    return !decoder.Malformed();
}

} // namespace

EEncoding CTextDecoder::DetectEncoding(IByteStream& aStream)
{
    if (const std::optional<EEncoding> marked = ReadByteOrderMark(aStream))
    {
        return *marked;
    }
    // Text without a mark is UTF-8 on this platform, unless it cannot be: then it
    // comes from an older Windows tool.
    return IsValidUTF8(aStream) ? EEncoding::UTF8 : EEncoding::ANSI;
}

std::optional<EEncoding> CTextDecoder::ReadByteOrderMark(IByteStream& aStream)
{
    const std::int64_t start = aStream.Position();
    // The three bytes of the longest mark are read at once; a stream shorter than two bytes
    // matches no mark.
    std::array<std::uint8_t, 3> mark{};
    const std::size_t read = aStream.Read(mark);
    if (read >= 2 && mark[0] == 0xFF && mark[1] == 0xFE)
    {
        // Three bytes may have been read, so the position goes back to just after the two-byte
        // UTF-16 mark.
        aStream.Seek(start + 2, ESeekOrigin::Begin);
        return EEncoding::UTF16LE;
    }
    if (read >= 2 && mark[0] == 0xFE && mark[1] == 0xFF)
    {
        aStream.Seek(start + 2, ESeekOrigin::Begin);
        return EEncoding::UTF16BE;
    }
    if (read == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF)
    {
        // The three bytes read are exactly the mark, so the position already stands after it.
        return EEncoding::UTF8;
    }
    aStream.Seek(start, ESeekOrigin::Begin);
    return std::nullopt;
}

CTextDecoder::CTextDecoder(IByteStream& aStream, EEncoding aEncoding) : mStream(aStream), mEncoding(aEncoding)
{
    Require(aEncoding != EEncoding::Detect, "a decoder reads one known encoding");
}

bool CTextDecoder::ReadChar(char32_t& aChar)
{
    if (mMalformed)
    {
        return false;
    }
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
    // Only Detect reaches here, and the constructor already refuses it.
    FailContract("Invalid encoding type", std::source_location::current());
}

bool CTextDecoder::ReadCharANSI(char32_t& aChar)
{
    std::uint8_t byte = 0;
    if (!mStream.ReadByte(byte))
    {
        return false;
    }
    // Bytes 0x80 to 0x9F go through the table; every other byte is its own code point.
    aChar = (byte >= 0x80 && byte < 0xA0) ? Windows1252High[byte - 0x80] : char32_t{byte};
    return true;
}

bool CTextDecoder::ReadCharUTF8(char32_t& aChar)
{
    std::uint8_t lead = 0;
    if (!mStream.ReadByte(lead))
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
    // The lead byte's high bits give the count of continuation bytes, and its low bits the top of
    // the value; a lone continuation byte, or 0xF8 and above, matches no length.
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
        return SetMalformed();
    }
    for (int i = 0; i < following; ++i)
    {
        std::uint8_t next = 0;
        if (!ReadFollowingByte(next) || (next & 0xC0) != 0x80)
        {
            return SetMalformed();
        }
        // For example E2 82 AC: 0x2, then (0x2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C =
        // 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
    {
        // For example C0 80 yields 0, below 0x80, the smallest two-byte value; leads F5 to F7 pass
        // the mask but give values past U+10FFFF.
        return SetMalformed();
    }
    aChar = value;
    return true;
}

bool CTextDecoder::ReadCharUTF16(char32_t& aChar, bool aBigEndian)
{
    std::uint32_t unit = 0;
    if (!ReadUnitUTF16(unit, aBigEndian))
    {
        return false;
    }
    // A low surrogate is only valid right after a high one.
    if (unit >= 0xDC00 && unit <= 0xDFFF)
    {
        return SetMalformed();
    }
    if (unit >= 0xD800 && unit <= 0xDBFF)
    {
        std::uint32_t low = 0;
        if (!ReadUnitUTF16(low, aBigEndian) || low < 0xDC00 || low > 0xDFFF)
        {
            return SetMalformed();
        }
        // For example D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        aChar = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        return true;
    }
    aChar = unit;
    return true;
}

bool CTextDecoder::ReadUnitUTF16(std::uint32_t& aUnit, bool aBigEndian)
{
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    // An end before a unit's first byte is the clean end of the text; an end after it, from an odd
    // byte count, is malformed.
    if (!mStream.ReadByte(first))
    {
        return false;
    }
    if (!ReadFollowingByte(second))
    {
        return false;
    }
    // In little-endian order the second byte is the high one.
    aUnit = aBigEndian ? (std::uint32_t{first} << 8) | second : (std::uint32_t{second} << 8) | first;
    return true;
}

bool CTextDecoder::ReadFollowingByte(std::uint8_t& aByte)
{
    // Short-circuits: SetMalformed runs only when the read fails, and it returns false itself.
    return mStream.ReadByte(aByte) || SetMalformed();
}

bool CTextDecoder::SetMalformed()
{
    // Returning false lets every decoding path end with return SetMalformed().
    mMalformed = true;
    return false;
}

} // namespace Util
