#pragma once

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Program/Instructions/EFileMode.h"
#include "util/EEncoding.h"
#include "util/IByteStream.h"

#include <memory>
#include <optional>

namespace QBasic::System
{

// One open numbered file: the mode it was opened in, the host's stream and, once a
// line has been read, how its lines reach the program.
class CFileInfo final
{
public:
    CFileInfo(Program::EFileMode aMode, std::unique_ptr<Util::IByteStream> aDataStream);

    Program::EFileMode Mode() const { return mMode; }
    Util::IByteStream& DataStream() { return *mDataStream; }
    // Hands the stream over for closing; the file is unusable afterwards.
    std::unique_ptr<Util::IByteStream> TakeDataStream() { return std::move(mDataStream); }
    // How LINE INPUT reads the file, decided from the stream's position the first time it
    // is asked for: the encoding its text is decoded from into code page 437, or none when
    // its bytes are code page 437 already and reach the program as they are.
    //
    // A byte order mark names the encoding (and is consumed). Without one the bytes are
    // taken as they are, which the data files of the dialect's programs rely on, unless the
    // whole text reads as UTF-8 with characters beyond ASCII that all have a code page 437
    // form: text written by a UTF-8 editor, in which raw bytes would be mangled, and which
    // code page 437 text of real files practically never resembles.
    std::optional<Util::EEncoding> LineEncoding(const CCP437Encoder& aEncoder);

private:
    Program::EFileMode mMode;
    std::unique_ptr<Util::IByteStream> mDataStream;
    bool mLineEncodingKnown = false; // LineEncoding has decided
    std::optional<Util::EEncoding> mLineEncoding;
};

} // namespace QBasic::System
