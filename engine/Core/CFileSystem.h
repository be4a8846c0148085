#pragma once

#include "engine/Core/IFileSystem.h"

#include <string>

namespace Core
{

// The engine's file system: data files live in "Data" beside the executable
// (the build layout) or, when the program is installed, in the data folder named
// after the executable ("share/games/brindlemoor" for "games/brindlemoor"); local files
// in a directory of the user's data folder (Platform::UserDataFolder) named by the
// controller.
class CFileSystem : public IFileSystem
{
public:
    // Names the local directory; until then (or with an empty name) local files
    // live in the user's data folder itself. Nothing is created yet.
    void SetLocalDirectoryName(const std::string& aLocalDirectoryName);
    std::string GetDataFilePath(const std::string& aFileName) const override;
    std::string GetLocalFilePath(const std::string& aFileName) const override;
    // Evaluated afresh on every call, so a directory removed meanwhile is made again.
    std::string GetLocalDirectoryPath() const override;

    // The data directory of the program file aExecutable: "Data" beside it when
    // that exists, else the installed data folder when that exists, else "Data".
    static std::string GetDataDirectoryPath(const std::string& aExecutable);

private:
    std::string mLocalDirectoryName; // empty until the controller names one
};

} // namespace Core
