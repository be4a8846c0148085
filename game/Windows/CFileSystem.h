#pragma once

#include "qbasic/IFileSystemExternal.h"

#include <memory>
#include <string>

namespace Kestrel
{
class IKestrel;
}

namespace Windows
{

// Opens the program's files: names ending in ".sav" (exact case) in the writable
// local directory, read whole and replaced whole when written (see
// Kestrel::ICoreModule::OpenLocalFile), every other name in the read-only data directory. Only plain
// file names are accepted (see QBasic::System::CProgramFileName), so the program
// cannot reach outside those two folders; a refused name is logged with the reason.
class CFileSystem : public QBasic::IFileSystemExternal
{
public:
    explicit CFileSystem(Kestrel::IKestrel& aKestrel);

    // No stream for a name that is not a plain file name or a file the host cannot
    // open (either is logged with the reason); the program then fails to open it.
    std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) override;
    void Close(std::unique_ptr<Util::IByteStream> aStream) override;

private:
    Kestrel::IKestrel& mKestrel;
};

} // namespace Windows
