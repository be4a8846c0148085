#include "engine/Platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Platform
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

std::string ExecutablePath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::string UserDataFolder()
{
    std::string base;
    // The XDG rules ignore a relative $XDG_DATA_HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/')
    {
        base = dataHome;
    }
    else if (const std::string home = HomeDirectory(); !home.empty())
    {
        base = (std::filesystem::path(home) / ".local" / "share").string();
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

} // namespace Platform
