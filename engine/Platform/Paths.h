#pragma once

#include <string>

namespace Platform
{

// The running program file.
std::string ExecutablePath();
// The user's own data folder, where programs keep their files each in a
// directory of its own; made when missing. std::runtime_error when the user has
// none that can be made.
std::string UserDataFolder();

} // namespace Platform
