#pragma once

#include "qbasic/IFileSystemExternal.h"

#include <filesystem>

namespace QBRun
{

// The program's file access, by the game's naming rule: a name ending in ".sav" is a save
// file, opened for reading and writing in the save directory (created when missing, never
// truncated); any other name is opened read-only in the data directory. Only plain file
// names are accepted, so a program cannot reach outside its two directories.
class CProgramFiles final : public QBasic::IFileSystemExternal
{
public:
    CProgramFiles(std::filesystem::path aDataDirectory, std::filesystem::path aSaveDirectory);

    std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) override;
    void Close(std::unique_ptr<Util::IByteStream> aStream) override;

    // Not empty, no '/' or '\', not "." or "..".
    static bool IsPlainFileName(const std::string& aName);

private:
    std::filesystem::path mDataDirectory;
    std::filesystem::path mSaveDirectory;
};

} // namespace QBRun
