/*
 * Decides once per open file how LINE INPUT turns its bytes into program text, and keeps that
 * answer in the file's record. A byte order mark settles it at once. Without one, the rest of the
 * stream is scanned as UTF-8 and then rewound, so the first line read still starts where the
 * program left the file.
 */
#include "qbasic/System/CFileInfo.h"

#include "util/CTextDecoder.h"
#include "util/Contracts.h"

namespace QBasic::System
{

namespace
{

// See CFileInfo::LineEncoding; the position is left after a byte order mark, else where it was.
std::optional<Util::EEncoding> DetectLineEncoding(Util::IByteStream& aStream, const CCP437Encoder& aEncoder)
{
    if (const std::optional<Util::EEncoding> marked = Util::CTextDecoder::ReadByteOrderMark(aStream))
    {
        // The mark has already been read past, so the program never sees it as text.
        return marked;
    }
    const std::int64_t start = aStream.Position();
    Util::CTextDecoder decoder(aStream, Util::EEncoding::UTF8);
    bool beyondASCII = false;
    bool mappable = true;
    char32_t c = 0;
    // The scan stops at the first character that has no code page 437 form, because one such
    // character already rules UTF-8 out.
    while (mappable && decoder.ReadChar(c))
    {
        if (c >= 0x80)
        {
            beyondASCII = true;
            mappable = aEncoder.EncodeChar(c).has_value();
        }
    }
    // Rewinding means detection consumes nothing the program would otherwise read.
    aStream.Seek(start, Util::ESeekOrigin::Begin);
    // Pure ASCII gives none, because raw bytes and UTF-8 read the same there.
    if (beyondASCII && mappable && !decoder.Malformed())
    {
        return Util::EEncoding::UTF8;
    }
    return std::nullopt;
}

} // namespace

CFileInfo::CFileInfo(Program::EFileMode aMode, std::unique_ptr<Util::IByteStream> aDataStream)
    : mMode(aMode), mDataStream(std::move(aDataStream))
{
    Util::Require(mDataStream != nullptr, "an open file has a stream");
}

std::optional<Util::EEncoding> CFileInfo::LineEncoding(const CCP437Encoder& aEncoder)
{
    // Only the first call looks at the stream, from wherever its position is then.
    if (!mLineEncodingKnown)
    {
        mLineEncoding = DetectLineEncoding(*mDataStream, aEncoder);
        mLineEncodingKnown = true;
    }
    return mLineEncoding;
}

} // namespace QBasic::System
