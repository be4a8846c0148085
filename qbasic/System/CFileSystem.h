#pragma once

#include "qbasic/CCP437Encoder.h"
#include "qbasic/IFileSystemExternal.h"
#include "qbasic/System/CFileInfo.h"
#include "qbasic/System/IErrorSink.h"
#include "qbasic/System/IFileSystem.h"

#include <cstdint>
#include <map>

namespace QBasic::System
{

// The program's numbered files. Every file is opened and closed through the host, which
// decides where a name leads; errors reach the program as run-time errors.
class CFileSystem final : public IFileSystem
{
public:
    CFileSystem(IFileSystemExternal& aExternal, IErrorSink& aErrors);
    // Files the program left open are handed back to the host, so nothing it opened leaks
    // past the run.
    ~CFileSystem() override;

    CFileSystem(const CFileSystem&) = delete;
    CFileSystem& operator=(const CFileSystem&) = delete;

    bool Open(std::int32_t aNumber, Program::EFileMode aMode, const std::string& aPath) override;
    bool Close(std::int32_t aNumber) override;
    std::int32_t FreeFile() override;
    bool ReadLine(std::int32_t aNumber, CByteString& aLine) override;
    bool EndOfFile(std::int32_t aNumber, bool& aIsEndOfFile) override;
    bool LOF(std::int32_t aNumber, std::int32_t& aLength) override;
    bool Seek(std::int32_t aNumber, std::int32_t aPosition) override;
    bool BLoad(const std::string& aPath, CByteString& aData) override;
    bool Get(std::int32_t aNumber, std::int32_t aSize, CByteString& aData) override;
    bool Put(std::int32_t aNumber, CByteView aData) override;

private:
    // The open file under the number, or null after reporting that it is not open.
    CFileInfo* FindOpenFile(std::int32_t aNumber);
    // Appends the code page 437 byte of a character read from a text file; false when
    // it has none.
    bool AppendCP437(char32_t aChar, CByteString& aLine) const;

    IFileSystemExternal& mExternal;
    IErrorSink& mErrors;
    // Ordered by number, so that FREEFILE finds the first gap in one pass.
    std::map<std::int32_t, CFileInfo> mFiles;
    const CCP437Encoder mEncoder; // turns the characters of text lines into program bytes
};

} // namespace QBasic::System
