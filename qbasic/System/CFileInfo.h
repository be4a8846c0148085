#pragma once

#include "qbasic/Program/Instructions/EFileMode.h"
#include "util/IByteStream.h"

#include <memory>

namespace QBasic::System
{

// One open numbered file: the mode it was opened in and the host's stream.
class CFileInfo final
{
public:
    CFileInfo(Program::EFileMode aMode, std::unique_ptr<Util::IByteStream> aDataStream);

    Program::EFileMode Mode() const { return mMode; }
    Util::IByteStream& DataStream() { return *mDataStream; }
    // Hands the stream over for closing; the file is unusable afterwards.
    std::unique_ptr<Util::IByteStream> TakeDataStream() { return std::move(mDataStream); }

private:
    Program::EFileMode mMode;
    std::unique_ptr<Util::IByteStream> mDataStream;
};

} // namespace QBasic::System
