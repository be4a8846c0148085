/*
 * Splits a text into lines by scanning for the next carriage return or line feed from the end of
 * the previous line.
 */
#include "game/Game/SplitLines.h"

namespace Game
{

std::vector<std::string> SplitLines(std::string_view aText)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (aText.starts_with(ByteOrderMark))
    {
        aText.remove_prefix(ByteOrderMark.size());
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stops as soon as start reaches the end, so "a\n" gives the single line "a" and no empty last
    // line.
    while (start < aText.size())
    {
        const std::size_t end = aText.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
        {
            lines.emplace_back(aText.substr(start));
            break;
        }
        lines.emplace_back(aText.substr(start, end - start));
        // A carriage return followed by a line feed counts as one line end, so "a\r\nb" gives "a"
        // and "b" with no empty line between them.
        const bool crlf = aText[end] == '\r' && end + 1 < aText.size() && aText[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

} // namespace Game
