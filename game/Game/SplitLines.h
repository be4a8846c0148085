#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game
{

// The lines of a UTF-8 text without their ends: a line ends at a line feed, a
// carriage return or a carriage return plus line feed; a text that does not end
// with one still has its last line; a leading byte order mark is dropped.
std::vector<std::string> SplitLines(std::string_view aText);

} // namespace Game
