#include "util/FollowLinks.h"

namespace Util
{

std::filesystem::path FollowLinks(std::filesystem::path aPath)
{
    // The limit Linux itself puts on a chain; a loop then fails where the file is opened.
    constexpr int MaxLinks = 40;
    std::error_code error;
    for (int link = 0; link < MaxLinks && std::filesystem::is_symlink(std::filesystem::symlink_status(aPath, error));
         ++link)
    {
        const std::filesystem::path target = std::filesystem::read_symlink(aPath, error);
        if (error)
        {
            break;
        }
        aPath = target.is_absolute() ? target : aPath.parent_path() / target;
    }
    return aPath;
}

} // namespace Util
