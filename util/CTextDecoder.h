#pragma once

#include "util/EEncoding.h"
#include "util/IByteStream.h"

#include <cstdint>
#include <optional>

namespace Util
{

// Decodes the characters of a byte stream in one known encoding, one code point at a
// time from the stream's position, with no line-end handling. It holds no bytes of its
// own, so a caller may move the stream between characters. Malformed text (a byte
// sequence that is no character of the encoding, or a stream that ends inside a
// character) stops the decoder for good and is reported by Malformed().
class CTextDecoder
{
public:
    // The encoding of the text that starts at the stream's position: a byte order mark
    // names it (and is consumed); without one the text is UTF-8 when all of it is valid
    // UTF-8, and Windows-1252 otherwise. The position is left after the mark, if any.
    static EEncoding DetectEncoding(IByteStream& aStream);
    // The encoding that a byte order mark at the stream's position names, the mark
    // consumed; empty, the position unchanged, when no mark is there.
    static std::optional<EEncoding> ReadByteOrderMark(IByteStream& aStream);

    // aEncoding is not EEncoding::Detect. The stream must outlive the decoder.
    CTextDecoder(IByteStream& aStream, EEncoding aEncoding);

    // The next character (a Unicode scalar value) in aChar and true; false at the end
    // of the stream or at malformed text, and on every call after malformed text.
    bool ReadChar(char32_t& aChar);
    bool Malformed() const { return mMalformed; }
    EEncoding Encoding() const { return mEncoding; }

private:
    bool ReadCharANSI(char32_t& aChar);
    bool ReadCharUTF8(char32_t& aChar);
    bool ReadCharUTF16(char32_t& aChar, bool aBigEndian);
    bool ReadUnitUTF16(std::uint32_t& aUnit, bool aBigEndian);
    // The byte after the first of a character: its end here is malformed text.
    bool ReadFollowingByte(std::uint8_t& aByte);
    bool SetMalformed();

    IByteStream& mStream;
    EEncoding mEncoding;
    bool mMalformed = false; // malformed text was met; nothing more is decoded
};

} // namespace Util
