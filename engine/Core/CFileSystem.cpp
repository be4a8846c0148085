/*
 * Resolves where files live: data files in a Data folder beside the executable or else in the
 * installed data folder, and local files in a named folder under the user's data folder, which is
 * created on demand.
 */
#include "engine/Core/CFileSystem.h"

#include "engine/Core/PathJoin.h"
#include "engine/Platform/Paths.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Core
{

void CFileSystem::SetLocalDirectoryName(const std::string& aLocalDirectoryName)
{
    mLocalDirectoryName = aLocalDirectoryName;
}

std::string CFileSystem::GetDataFilePath(const std::string& aFileName) const
{
    return JoinPath({GetDataDirectoryPath(Platform::ExecutablePath()), aFileName});
}

std::string CFileSystem::GetDataDirectoryPath(const std::string& aExecutable)
{
    const std::filesystem::path executable(aExecutable);
    const std::filesystem::path beside = executable.parent_path() / "Data";
    // The installed layout is found relative to the executable, so that an
    // installation works wherever its prefix (or a staging DESTDIR) puts it.
    const std::filesystem::path installed =
        (executable.parent_path() / KESTREL_DATA_FROM_BIN / executable.filename()).lexically_normal();
    std::error_code error;
    // The error_code overloads make an unreadable path count as no directory instead of throwing;
    // when neither folder exists, the Data path beside the executable is still returned.
    if (!std::filesystem::is_directory(beside, error) && std::filesystem::is_directory(installed, error))
    {
        return installed.string();
    }
    return beside.string();
}

std::string CFileSystem::GetLocalFilePath(const std::string& aFileName) const
{
    return JoinPath({GetLocalDirectoryPath(), aFileName});
}

std::string CFileSystem::GetLocalDirectoryPath() const
{
    const std::string directory = JoinPath({Platform::UserDataFolder(), mLocalDirectoryName});
    // This overload throws std::filesystem::filesystem_error on any failure other than a missing
    // path.
    const std::filesystem::file_status status = std::filesystem::status(directory);
    if (std::filesystem::exists(status))
    {
        if (!std::filesystem::is_directory(status))
        {
            throw std::runtime_error("Local data directory already exists as a file");
        }
        return directory;
    }
    // One level only: the base exists already.
    std::filesystem::create_directory(directory);
    return directory;
}

} // namespace Core
