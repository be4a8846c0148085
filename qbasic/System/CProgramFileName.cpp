/*
 * Checks a name that a program asks to open and, when the name is refused, builds a log line for
 * it. Refusal returns a reason or null. RefusalLog writes every control byte, and every two-byte
 * C1 control, as \xHH, so the log line carries no control characters. Refusal and RefusalLog share
 * the same byte tests, so what is refused for a control character matches what is escaped.
 */
#include "qbasic/System/CProgramFileName.h"

#include <array>
#include <cstdint>

namespace QBasic::System
{

namespace
{

// C0 controls and DEL are single bytes; the C1 controls U+0080 to U+009F are C2 80 to C2 9F.
bool IsControlByte(std::uint8_t aByte)
{
    return aByte < 0x20 || aByte == 0x7F;
}

bool StartsC1Control(std::string_view aName, std::size_t aIndex)
{
    // A following byte is needed, so 0xC2 as the last byte is not a control. Example: C2 85 is
    // one.
    return static_cast<std::uint8_t>(aName[aIndex]) == 0xC2 && aIndex + 1 < aName.size() &&
           static_cast<std::uint8_t>(aName[aIndex + 1]) >= 0x80 && static_cast<std::uint8_t>(aName[aIndex + 1]) <= 0x9F;
}

bool HasControlCharacter(std::string_view aName)
{
    for (std::size_t index = 0; index < aName.size(); ++index)
    {
        if (IsControlByte(static_cast<std::uint8_t>(aName[index])) || StartsC1Control(aName, index))
        {
            return true;
        }
    }
    return false;
}

void AppendEscapedByte(std::string& aText, std::uint8_t aByte)
{
    constexpr std::array<char, 16> Digits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    aText += "\\x";
    // The high nibble comes first. Example: byte 0x1B is written as \x1B.
    aText += Digits[aByte >> 4];
    aText += Digits[aByte & 0x0F];
}

} // namespace

const char* CProgramFileName::Refusal(std::string_view aName)
{
    // The order of the checks decides which reason is given when a name breaks more than one rule.
    if (aName.empty())
    {
        return "the name is empty";
    }
    if (aName == "." || aName == "..")
    {
        return "the name is a folder";
    }
    // Both separators are refused whatever the host.
    if (aName.find_first_of("/\\") != std::string_view::npos)
    {
        return "the name contains a folder separator";
    }
    if (HasControlCharacter(aName))
    {
        return "the name contains a control character";
    }
    return nullptr;
}

bool CProgramFileName::IsSaveFile(std::string_view aName)
{
    // The comparison is case-sensitive: "game.sav" matches and "GAME.SAV" does not.
    return aName.ends_with(".sav");
}

std::string CProgramFileName::RefusalLog(std::string_view aName, const char* aRefusal)
{
    std::string line = "Refused to open the file \"";
    for (std::size_t index = 0; index < aName.size(); ++index)
    {
        const auto byte = static_cast<std::uint8_t>(aName[index]);
        if (IsControlByte(byte))
        {
            AppendEscapedByte(line, byte);
        }
        else if (StartsC1Control(aName, index))
        {
            AppendEscapedByte(line, byte);
            // The index moves past the second byte, so it is not also copied raw. Example: C2 85
            // becomes \xC2\x85.
            AppendEscapedByte(line, static_cast<std::uint8_t>(aName[++index]));
        }
        else
        {
            // Every other byte, including UTF-8 beyond ASCII, is copied unchanged.
            line += aName[index];
        }
    }
    line += "\": ";
    line += aRefusal;
    line += '.';
    return line;
}

} // namespace QBasic::System
