#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Program/Instructions/EFileMode.h"

#include <cstdint>
#include <string>

namespace QBasic::System
{

// The program's numbered files. Every operation that returns bool returns false
// after it has reported a run-time error through the interpreter's SetError.
// File numbers are any int32 the program computes.
class IFileSystem
{
public:
    virtual ~IFileSystem() = default;

    // aPath is UTF-8.
    virtual bool Open(std::int32_t aNumber, Program::EFileMode aMode, const std::string& aPath) = 0;
    virtual bool Close(std::int32_t aNumber) = 0;
    // The smallest number >= 1 that is not open.
    virtual std::int32_t FreeFile() = 0;
    // One line of a file opened for Input, without its line end, in code page 437: the
    // file's bytes as they are, or its text decoded when a byte order mark names its
    // encoding or it reads as UTF-8 beyond ASCII (see CFileInfo::LineEncoding); in decoded
    // text, malformed text and characters outside code page 437 are run-time errors.
    virtual bool ReadLine(std::int32_t aNumber, CByteString& aLine) = 0;
    // EOF: true when the position has reached the size. (Named EndOfFile because
    // EOF is a macro of the C library.)
    virtual bool EndOfFile(std::int32_t aNumber, bool& aIsEndOfFile) = 0;
    virtual bool LOF(std::int32_t aNumber, std::int32_t& aLength) = 0;
    // Moves to byte aPosition - 1 (positions are 1-based).
    virtual bool Seek(std::int32_t aNumber, std::int32_t aPosition) = 0;
    // Loads a BSAVE image (UTF-8 path): aData receives the bytes after the 7-byte header.
    virtual bool BLoad(const std::string& aPath, CByteString& aData) = 0;
    // Reads exactly aSize bytes at the position into aData (its capacity is reused).
    virtual bool Get(std::int32_t aNumber, std::int32_t aSize, CByteString& aData) = 0;
    // Writes the bytes at the position.
    virtual bool Put(std::int32_t aNumber, CByteView aData) = 0;
};

} // namespace QBasic::System
