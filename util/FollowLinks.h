#pragma once

#include <filesystem>

namespace Util
{

// The file a chain of symbolic links starting at aPath ends at (aPath itself when it is
// no link), so that replacing a file keeps a link pointing where it did.
std::filesystem::path FollowLinks(std::filesystem::path aPath);

} // namespace Util
