#include "engine/Core/CFileSystem.h"

#include "engine/Core/PathJoin.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Core
{

namespace
{

// The home directory: $HOME, else the password database's entry.
std::string HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr)
    {
        return result->pw_dir;
    }
    return {};
}

} // namespace

void CFileSystem::SetLocalDirectoryName(const std::string& aLocalDirectoryName)
{
    mLocalDirectoryName = aLocalDirectoryName;
}

std::string CFileSystem::GetDataFilePath(const std::string& aFileName) const
{
    return JoinPath({GetDataDirectoryPath(GetExecutablePath()), aFileName});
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
    const std::string directory = JoinPath({GetLocalBasePath(), mLocalDirectoryName});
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

std::string CFileSystem::GetExecutablePath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::string CFileSystem::GetLocalBasePath()
{
    std::string base;
    // The XDG rules ignore a relative $XDG_DATA_HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/')
    {
        base = dataHome;
    }
    else if (const std::string home = HomeDirectory(); !home.empty())
    {
        base = JoinPath({home, ".local", "share"});
    }
    // A fresh account often has no ~/.local/share yet; the XDG rules ask programs
    // to create it rather than to fail.
    std::error_code error;
    if (base.empty() ||
        (!std::filesystem::is_directory(base, error) && !std::filesystem::create_directories(base, error)))
    {
        throw std::runtime_error("Local data base directory does not exist");
    }
    return base;
}

} // namespace Core
