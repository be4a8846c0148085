#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Core
{

// Joins path components with '/': empty components are skipped and an absolute
// component replaces everything joined before it.
std::string JoinPath(std::initializer_list<std::string_view> aComponents);

} // namespace Core
