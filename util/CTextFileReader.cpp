/*
 * Turns decoded characters into lines. The first ReadChar picks the encoding and makes the decoder
 * at the stream's position at that moment. CR and CR LF fold into one line feed by reading one
 * character ahead. A missing final line end is supplied once.
 */
#include "util/CTextFileReader.h"

namespace Util
{

namespace
{

constexpr char32_t LineFeed = 0x0A;
constexpr char32_t CarriageReturn = 0x0D;

} // namespace

CTextFileReader::CTextFileReader(IByteStream& aStream, EEncoding aEncoding)
    : mStream(aStream), mEncoding(aEncoding)
{
}

bool CTextFileReader::ReadChar(char32_t& aChar)
{
    if (!mDecoder)
    {
        if (mEncoding == EEncoding::Detect)
        {
            mEncoding = CTextDecoder::DetectEncoding(mStream);
        }
        mDecoder.emplace(mStream, mEncoding);
    }
    char32_t c = 0;
    if (mHasNextChar)
    {
        c = mNextChar;
        mHasNextChar = false;
    }
    else if (!mDecoder->ReadChar(c))
    {
        // Empty text, or text already ending in a line end, stops here; otherwise one line feed is
        // delivered first.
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
        // A failed look-ahead buffers nothing; the next call then sees the end.
        if (c == CarriageReturn && mDecoder->ReadChar(next) && next != LineFeed)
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

} // namespace Util
