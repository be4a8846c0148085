/*
 * Joins the components with std::filesystem::path's operator/= and returns the result as a string.
 */
#include "engine/Core/PathJoin.h"

#include <filesystem>

namespace Core
{

std::string JoinPath(std::initializer_list<std::string_view> aComponents)
{
    std::filesystem::path path;
    for (const std::string_view component : aComponents)
    {
        // Appending an empty component would add a trailing separator: "a" / "" gives "a/".
        if (!component.empty())
        {
            path /= component;
        }
    }
    return path.string();
}

} // namespace Core
