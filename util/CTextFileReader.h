#pragma once

#include "util/EEncoding.h"
#include "util/IByteStream.h"

#include <cstdint>
#include <vector>

namespace Util
{

// Reads a byte stream as Unicode characters. With EEncoding::Detect a byte order
// mark selects UTF-8, UTF-16 LE or UTF-16 BE; without one the bytes are read as
// Windows-1252. CR LF, CR and LF each arrive as one line feed, and the text always
// ends with a line feed. Malformed Unicode text, or a failed read, ends the text
// there. The reader does not own the stream; its creator closes it.
class CTextFileReader
{
public:
    CTextFileReader(IByteStream& aStream, EEncoding aEncoding);

    // The next character (a Unicode scalar value; line ends as U+000A) in aChar
    // and true, or false once the text is exhausted (and on every later call).
    bool ReadChar(char32_t& aChar);

    EEncoding Encoding() const { return mEncoding; }

private:
    void DetectEncoding();
    bool GetChar(char32_t& aChar);
    bool ReadCharANSI(char32_t& aChar);
    bool ReadCharUTF8(char32_t& aChar);
    bool ReadCharUTF16(char32_t& aChar, bool aBigEndian);
    bool ReadUnitUTF16(std::uint32_t& aUnit, bool aBigEndian);
    bool GetByte(std::uint8_t& aByte);
    bool ReadFileByte(std::uint8_t& aByte);
    // Malformed text: the text ends here.
    bool Malformed();

    IByteStream& mStream;
    EEncoding mEncoding;
    std::vector<std::uint8_t> mData; // bytes read ahead while detecting, delivered first
    std::size_t mDataPosition = 0;   // the next of them to deliver
    bool mEOF = false;               // the stream has no more bytes, or the text is malformed
    bool mFirstChar = true;          // nothing, or a line end, was delivered last
    bool mHasNextChar = false;       // a character was read ahead after a carriage return
    char32_t mNextChar = 0xFFFF;     // that character
};

} // namespace Util
