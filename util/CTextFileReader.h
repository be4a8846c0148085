#pragma once

#include "util/CTextDecoder.h"
#include "util/EEncoding.h"
#include "util/IByteStream.h"

#include <optional>

namespace Util
{

// Reads a byte stream as Unicode characters. With EEncoding::Detect the encoding is
// decided on the first read (CTextDecoder::DetectEncoding: a byte order mark, else
// UTF-8 when the text is valid UTF-8, else Windows-1252). CR LF, CR and LF each arrive
// as one line feed, and the text always ends with a line feed. Malformed Unicode
// text, or a failed read, ends the text there; Malformed() tells the two apart. The
// reader does not own the stream; its creator closes it.
class CTextFileReader
{
public:
    CTextFileReader(IByteStream& aStream, EEncoding aEncoding);

    // The next character (a Unicode scalar value; line ends as U+000A) in aChar and
    // true, or false once the text is exhausted (and on every later call).
    bool ReadChar(char32_t& aChar);

    // The text ended early, at malformed text: the last character delivered (a line
    // end when the text was cut inside a line) stands right before the bad bytes.
    bool Malformed() const { return mDecoder && mDecoder->Malformed(); }
    EEncoding Encoding() const { return mEncoding; }

private:
    IByteStream& mStream;
    EEncoding mEncoding;
    std::optional<CTextDecoder> mDecoder; // made on the first read, once the encoding is known
    bool mFirstChar = true;               // nothing, or a line end, was delivered last
    bool mHasNextChar = false;            // a character was read ahead after a carriage return
    char32_t mNextChar = 0xFFFF;          // that character
};

} // namespace Util
