#pragma once

#include "qbasic/Program/Instructions/EFileMode.h"
#include "util/EEncoding.h"
#include "util/IByteStream.h"

#include <memory>
#include <optional>

namespace QBasic::System
{

// One open numbered file: the mode it was opened in, the host's stream and, once a
// line has been read, the encoding of its text.
class CFileInfo final
{
public:
    CFileInfo(Program::EFileMode aMode, std::unique_ptr<Util::IByteStream> aDataStream);

    Program::EFileMode Mode() const { return mMode; }
    Util::IByteStream& DataStream() { return *mDataStream; }
    // Hands the stream over for closing; the file is unusable afterwards.
    std::unique_ptr<Util::IByteStream> TakeDataStream() { return std::move(mDataStream); }
    // The encoding of the file's text, detected from the stream's position (a byte
    // order mark there is consumed) the first time it is asked for.
    Util::EEncoding TextEncoding();

private:
    Program::EFileMode mMode;
    std::unique_ptr<Util::IByteStream> mDataStream;
    std::optional<Util::EEncoding> mTextEncoding; // detected on the first line read
};

} // namespace QBasic::System
