#pragma once

#include "util/IByteStream.h"

#include <memory>
#include <string>

namespace QBasic
{

// The host's file opener: the program's files never touch the disk except
// through it.
//
// Ownership: Open hands the stream to the caller; Close hands it back so that the
// host closes it (and may log, flush, or account for it). A stream that is
// destroyed without Close is closed by its own destructor, so a file cannot leak.
class IFileSystemExternal
{
public:
    virtual ~IFileSystemExternal() = default;

    // Opens the file named by the UTF-8 path for reading and writing as the host
    // decides; null when the host cannot open it (the program then sees the
    // run-time error "Failed to open file.").
    virtual std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) = 0;
    // Closes a stream returned by Open.
    virtual void Close(std::unique_ptr<Util::IByteStream> aStream) = 0;
};

} // namespace QBasic
