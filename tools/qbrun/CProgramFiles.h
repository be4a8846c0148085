#pragma once

#include "qbasic/IFileSystemExternal.h"

#include <filesystem>
#include <ostream>

namespace QBRun
{

// The program's file access, by the game's naming rule: a name ending in ".sav" is a save
// file of the save directory, read whole and replaced whole when written, as the game
// does (see Util::CWholeFileStream); any other name is opened read-only in the data
// directory. Only plain file
// names are accepted (see QBasic::System::CProgramFileName), so a program cannot reach
// outside its two directories; a refused name is logged to aLog with the reason.
class CProgramFiles final : public QBasic::IFileSystemExternal
{
public:
    CProgramFiles(std::filesystem::path aDataDirectory, std::filesystem::path aSaveDirectory, std::ostream& aLog);

    std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) override;
    void Close(std::unique_ptr<Util::IByteStream> aStream) override;

private:
    std::filesystem::path mDataDirectory;
    std::filesystem::path mSaveDirectory;
    std::ostream& mLog;
};

} // namespace QBRun
