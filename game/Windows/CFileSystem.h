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
// local directory, every other name in the read-only data directory. Only plain
// file names are accepted, so the program cannot reach outside those two folders.
class CFileSystem : public QBasic::IFileSystemExternal
{
public:
    explicit CFileSystem(Kestrel::IKestrel& aKestrel);

    // No stream for a name that is not a plain file name or a file the host cannot
    // open (the engine has logged why); the program then fails to open it.
    std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) override;
    void Close(std::unique_ptr<Util::IByteStream> aStream) override;

    static bool IsPlainFileName(const std::string& aName);
    static bool IsLocalFileName(const std::string& aName);

private:
    Kestrel::IKestrel& mKestrel;
};

} // namespace Windows
