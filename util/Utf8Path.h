#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Util
{

// Host text is UTF-8, but a std::filesystem::path made from a plain string reads it in
// the system's narrow encoding, which on Windows is the ANSI code page, and gives it
// back the same way. These two conversions keep UTF-8 on every system.
std::filesystem::path PathFromUtf8(std::string_view aText);
std::string Utf8FromPath(const std::filesystem::path& aPath);

} // namespace Util
