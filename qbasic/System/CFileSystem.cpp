/*
 * Keeps the program's numbered files in a map from number to CFileInfo and carries out OPEN,
 * CLOSE, FREEFILE, LINE INPUT, EOF, LOF, SEEK, GET, PUT and BLOAD on the host's streams. Each
 * stream comes from IFileSystemExternal::Open and goes back through its Close: by CLOSE, by the
 * destructor for files still open, or at the end of BLOAD. A failure sets a message on the error
 * sink and the method returns false. The per-file line encoding is decided lazily through
 * CFileInfo on the first LINE INPUT.
 */
#include "qbasic/System/CFileSystem.h"

#include "qbasic/Program/Limits.h"
#include "util/CTextDecoder.h"
#include "util/Contracts.h"

#include <limits>
#include <optional>
#include <span>

namespace QBasic::System
{

namespace
{

constexpr char32_t LineFeed = 10;
constexpr char32_t CarriageReturn = 13;
// A BSAVE image starts with a 7-byte header (type byte, segment, offset, length) that
// BLOAD skips; the image needs at least one byte after it.
constexpr std::int64_t BLoadHeaderSize = 7;
constexpr std::int64_t BLoadMaxSize = 1000000;
// LOF hands the size to the program as a signed 32-bit number.
constexpr std::int64_t MaxFileSize = std::numeric_limits<std::int32_t>::max() - 1;

// Program bytes are chars; the host's streams move unsigned bytes.
std::span<std::uint8_t> AsBytes(CByteString& aData)
{
    return {reinterpret_cast<std::uint8_t*>(aData.data()), aData.size()};
}

std::span<const std::uint8_t> AsBytes(CByteView aData)
{
    return {reinterpret_cast<const std::uint8_t*>(aData.data()), aData.size()};
}

} // namespace

CFileSystem::CFileSystem(IFileSystemExternal& aExternal, IErrorSink& aErrors)
    : mExternal(aExternal), mErrors(aErrors)
{
}

CFileSystem::~CFileSystem()
{
    for (auto& [number, file] : mFiles)
    {
        // The stream is taken out first, which leaves the CFileInfo empty while the map destroys
        // it.
        mExternal.Close(file.TakeDataStream());
    }
}

bool CFileSystem::Open(std::int32_t aNumber, Program::EFileMode aMode, const std::string& aPath)
{
    if (mFiles.contains(aNumber))
    {
        // A number can be reused only after CLOSE. The file already open under it keeps its mode
        // and stream.
        mErrors.SetError("File number already in use.");
        return false;
    }
    auto stream = mExternal.Open(aPath);
    if (!stream)
    {
        mErrors.SetError("Failed to open file.");
        return false;
    }
    mFiles.emplace(aNumber, CFileInfo(aMode, std::move(stream)));
    return true;
}

bool CFileSystem::Close(std::int32_t aNumber)
{
    const auto file = mFiles.find(aNumber);
    if (file == mFiles.end())
    {
        mErrors.SetError("File number not open.");
        return false;
    }
    // The stream is taken before erasing, because erasing destroys the CFileInfo and the
    // unique_ptr it holds.
    auto stream = file->second.TakeDataStream();
    mFiles.erase(file);
    mExternal.Close(std::move(stream));
    return true;
}

std::int32_t CFileSystem::FreeFile()
{
    // The numbers are walked in order from 1 for as long as they are consecutive. Example: with 1,
    // 2 and 4 open, candidate goes 1 to 2 to 3, stops at 4, and 3 is returned. lower_bound skips
    // numbers below 1.
    std::int32_t candidate = 1;
    for (auto file = mFiles.lower_bound(1); file != mFiles.end() && file->first == candidate; ++file)
    {
        ++candidate;
    }
    return candidate;
}

CFileInfo* CFileSystem::FindOpenFile(std::int32_t aNumber)
{
    const auto file = mFiles.find(aNumber);
    if (file == mFiles.end())
    {
        mErrors.SetError("File number not open.");
        return nullptr;
    }
    return &file->second;
}

bool CFileSystem::ReadLine(std::int32_t aNumber, CByteString& aLine)
{
    const auto file = mFiles.find(aNumber);
    // A wrong number, a BINARY file and a file already at its end all give the same message. A
    // file at its end has no further line to give.
    if (file == mFiles.end() || file->second.Mode() != Program::EFileMode::Input ||
        file->second.DataStream().AtEnd())
    {
        mErrors.SetError("File not open for input.");
        return false;
    }
    Util::IByteStream& stream = file->second.DataStream();
    // The encoding is fixed on the first LINE INPUT and reused by every later one.
    const std::optional<Util::EEncoding> encoding = file->second.LineEncoding(mEncoder);
    std::optional<Util::CTextDecoder> decoder;
    if (encoding)
    {
        decoder.emplace(stream, *encoding);
    }
    // A character of decoded text, or one raw code page 437 byte, which is its own character.
    const auto readChar = [&stream, &decoder](char32_t& aChar)
    {
        if (decoder)
        {
            return decoder->ReadChar(aChar);
        }
        std::uint8_t byte = 0;
        const bool read = stream.ReadByte(byte);
        aChar = byte;
        return read;
    };
    aLine.clear();
    char32_t c = 0;
    while (readChar(c))
    {
        // The line feed ends the line and is not stored.
        if (c == LineFeed)
        {
            break;
        }
        if (c == CarriageReturn)
        {
            // CR LF and a lone CR both end the line; a character after a lone CR starts
            // the next.
            const std::int64_t next = stream.Position();
            // Example: for "A\rB", A is stored, the position of B is recorded, B is read and is
            // not LF, so the stream seeks back and the next call starts at B. For "A\r\n" the LF
            // is consumed.
            if (readChar(c) && c != LineFeed)
            {
                stream.Seek(next, Util::ESeekOrigin::Begin);
            }
            break;
        }
        // The check comes before appending, so a line of exactly 32767 characters is accepted and
        // the 32768th character fails.
        if (aLine.size() == static_cast<std::size_t>(Program::Limits::MaxStringLength))
        {
            mErrors.SetError(Program::Limits::OutOfStringSpace);
            return false;
        }
        if (!decoder)
        {
            // Without a decoder, c is a raw byte from 0 to 255 and is stored unchanged.
            aLine.push_back(static_cast<char>(c));
        }
        else if (!AppendCP437(c, aLine))
        {
            mErrors.SetError("Can't map unicode character to CP437.");
            return false;
        }
    }
    // This is checked after the loop, so a line cut short by a bad sequence is reported rather
    // than returned.
    if (decoder && decoder->Malformed())
    {
        // The rest of the file would be lost without a word.
        mErrors.SetError("Malformed " + std::string(Util::EncodingName(decoder->Encoding())) +
                         " text in file.");
        return false;
    }
    return true;
}

bool CFileSystem::AppendCP437(char32_t aChar, CByteString& aLine) const
{
    // ASCII, control characters included, keeps its bytes; the rest is looked up.
    if (aChar < 0x80)
    {
        aLine.push_back(static_cast<char>(aChar));
        return true;
    }
    // Characters from U+0080 up are stored only if the encoder has a byte for them.
    const std::optional<char> byte = mEncoder.EncodeChar(aChar);
    if (byte)
    {
        aLine.push_back(*byte);
    }
    return byte.has_value();
}

bool CFileSystem::EndOfFile(std::int32_t aNumber, bool& aIsEndOfFile)
{
    CFileInfo* file = FindOpenFile(aNumber);
    if (file == nullptr)
    {
        return false;
    }
    // EOF is true exactly when the stream is at its end.
    aIsEndOfFile = file->DataStream().AtEnd();
    return true;
}

bool CFileSystem::LOF(std::int32_t aNumber, std::int32_t& aLength)
{
    CFileInfo* file = FindOpenFile(aNumber);
    if (file == nullptr)
    {
        return false;
    }
    const std::int64_t size = file->DataStream().Size();
    // Sizes beyond what LOF can hand over are refused instead of being truncated by the cast.
    if (size > MaxFileSize)
    {
        mErrors.SetError("File too large.");
        return false;
    }
    aLength = static_cast<std::int32_t>(size);
    return true;
}

bool CFileSystem::Seek(std::int32_t aNumber, std::int32_t aPosition)
{
    CFileInfo* file = FindOpenFile(aNumber);
    if (file == nullptr)
    {
        return false;
    }
    // Positions count from 1; a position before the first byte names no byte at all.
    if (!file->DataStream().Seek(static_cast<std::int64_t>(aPosition) - 1, Util::ESeekOrigin::Begin))
    {
        mErrors.SetError("Bad file position.");
        return false;
    }
    return true;
}

bool CFileSystem::BLoad(const std::string& aPath, CByteString& aData)
{
    auto stream = mExternal.Open(aPath);
    if (!stream)
    {
        mErrors.SetError("Failed to open file.");
        return false;
    }
    const char* error = nullptr;
    const std::int64_t size = stream->Size();
    // A file of exactly 7 bytes is refused, because nothing follows its header.
    if (size <= BLoadHeaderSize)
    {
        error = "File too small.";
    }
    else if (size > BLoadMaxSize)
    {
        error = "File too large.";
    }
    else
    {
        // Example: a 1007-byte file yields 1000 bytes, read from offset 7.
        aData.resize(static_cast<std::size_t>(size - BLoadHeaderSize));
        if (!stream->Seek(BLoadHeaderSize, Util::ESeekOrigin::Begin) || !stream->ReadExactly(AsBytes(aData)))
        {
            error = "Failed to read file.";
        }
    }
    // The stream goes back to the host on every path once it was opened, before any error is
    // reported.
    mExternal.Close(std::move(stream));
    if (error != nullptr)
    {
        mErrors.SetError(error);
        return false;
    }
    return true;
}

bool CFileSystem::Get(std::int32_t aNumber, std::int32_t aSize, CByteString& aData)
{
    CFileInfo* file = FindOpenFile(aNumber);
    if (file == nullptr)
    {
        return false;
    }
    // A negative size breaks the caller's contract; it is not a run-time error of the program.
    Util::Require(aSize >= 0, "a transfer of zero or more bytes");
    aData.resize(static_cast<std::size_t>(aSize));
    // A short read is reported as end of file; aData keeps the requested size.
    if (!file->DataStream().ReadExactly(AsBytes(aData)))
    {
        mErrors.SetError("End-of-file reached.");
        return false;
    }
    return true;
}

bool CFileSystem::Put(std::int32_t aNumber, CByteView aData)
{
    CFileInfo* file = FindOpenFile(aNumber);
    if (file == nullptr)
    {
        return false;
    }
    // A partial write counts as a failure.
    if (file->DataStream().Write(AsBytes(aData)) != aData.size())
    {
        mErrors.SetError("Failed to write data to file.");
        return false;
    }
    return true;
}

} // namespace QBasic::System
