/*
 * Keeps a settings file as its lines plus a key-to-value map. Parse stores every line unchanged in
 * mLines and the last value of each key in mValues. Format walks those lines again, rewrites only
 * the last line of a key whose value now differs, and appends keys that have no line, in map
 * order. Load reads at most MaxFileSize bytes; an unreadable file yields empty settings that carry
 * the failure, and Save then writes nothing. Save writes Format's text through ReplaceFile and
 * parses it back, which also clears mChanged. Set checks each pair so that a written line reads
 * back as the same pair.
 */
#include "engine/Core/CSettings.h"

#include "util/Contracts.h"
#include "util/ReadWholeFile.h"
#include "util/ReplaceFile.h"

#include <sstream>

namespace Core
{

namespace
{

// Far more than any settings file the game writes; a larger file is not one of ours.
constexpr std::size_t MaxFileSize = 64 * 1024;

// Strips spaces, tabs and '\r' at both ends, so a CRLF line from getline loses its '\r'; " a =
// b\r" becomes "a = b", and an all-blank line becomes empty.
std::string Trim(const std::string& aText)
{
    const std::size_t first = aText.find_first_not_of(" \t\r");
    if (first == std::string::npos)
    {
        return {};
    }
    const std::size_t last = aText.find_last_not_of(" \t\r");
    return aText.substr(first, last - first + 1);
}

// The key and value of a setting line; none for a comment, a blank line or a line
// without '='.
std::optional<std::pair<std::string, std::string>> SettingOf(const std::string& aLine)
{
    const std::string trimmed = Trim(aLine);
    const std::size_t equals = trimmed.find('=');
    // '#' marks a comment only at the start of the trimmed line: "a=b#c" gives the value "b#c".
    if (trimmed.empty() || trimmed.front() == '#' || equals == std::string::npos)
    {
        return std::nullopt;
    }
    // "  volume = 7 " gives ("volume", "7"); "=5" has an empty key and gives none.
    std::string key = Trim(trimmed.substr(0, equals));
    if (key.empty())
    {
        return std::nullopt;
    }
    return std::pair{std::move(key), Trim(trimmed.substr(equals + 1))};
}

} // namespace

CSettings CSettings::Parse(const std::string& aText)
{
    CSettings settings;
    std::istringstream lines(aText);
    std::string line;
    while (std::getline(lines, line))
    {
        if (const auto setting = SettingOf(line))
        {
            // A key given again overwrites its earlier value, so the last line wins.
            settings.mValues[setting->first] = setting->second;
        }
        // Comments and malformed lines are kept too, so Format can write them back unchanged.
        settings.mLines.push_back(std::move(line));
    }
    return settings;
}

std::string CSettings::Format() const
{
    // A key given twice is read from its last line, so that is the line to rewrite.
    std::map<std::string, std::size_t> lastLineOf;
    for (std::size_t line = 0; line < mLines.size(); ++line)
    {
        if (const auto setting = SettingOf(mLines[line]))
        {
            lastLineOf[setting->first] = line;
        }
    }
    std::string text;
    for (std::size_t line = 0; line < mLines.size(); ++line)
    {
        const auto setting = SettingOf(mLines[line]);
        // A line whose value still matches keeps its own spacing. With lines "a=1", "a=2" and a
        // stored value of 3, only the second line becomes "a=3". Keys are never removed from
        // mValues, so at() finds them.
        if (setting && lastLineOf[setting->first] == line && mValues.at(setting->first) != setting->second)
        {
            text += setting->first + "=" + mValues.at(setting->first) + "\n";
        }
        else
        {
            // Every line ends in "\n", even when the last line read had none.
            text += mLines[line] + "\n";
        }
    }
    // New keys come out sorted, because std::map iterates in key order.
    for (const auto& [key, value] : mValues)
    {
        if (!lastLineOf.contains(key))
        {
            text += key + "=" + value + "\n";
        }
    }
    return text;
}

CSettings CSettings::Load(const std::string& aPath)
{
    Util::SWholeFile file = Util::ReadWholeFile(aPath, MaxFileSize);
    if (file.mState == Util::SWholeFile::EState::Unreadable)
    {
        CSettings settings;
        settings.mLoadFailure = file.mFailure;
        return settings;
    }
    return Parse({file.mBytes.begin(), file.mBytes.end()});
}

std::string CSettings::Save(const std::string& aPath)
{
    // Nothing changed, or the file could not be read and stays as the player left it.
    if (!mChanged || !mLoadFailure.empty())
    {
        return {};
    }
    const std::string text = Format();
    if (std::string failure = Util::ReplaceFile(aPath, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        !failure.empty())
    {
        // mChanged stays true, so a later Save tries again.
        return failure;
    }
    // What is on the disk now is what the next save keeps.
    *this = Parse(text);
    return {};
}

std::optional<std::string> CSettings::Get(const std::string& aKey) const
{
    const auto value = mValues.find(aKey);
    if (value == mValues.end())
    {
        return std::nullopt;
    }
    return value->second;
}

void CSettings::Set(const std::string& aKey, const std::string& aValue)
{
    // A key with '=', '#', a line break or outer blanks would be read back as a different key or
    // as no setting at all.
    Util::Require(!aKey.empty() && aKey.find_first_of("=\n\r#") == std::string::npos && aKey == Trim(aKey),
                  "a settings key is a plain name");
    // Trim would drop outer blanks when the value is read back, so only values that survive
    // unchanged are accepted.
    Util::Require(aValue.find_first_of("\n\r") == std::string::npos && aValue == Trim(aValue),
                  "a settings value is one line without surrounding blanks");
    const auto old = mValues.find(aKey);
    // Storing the same value again leaves mChanged as it was, so Save still has nothing to write.
    if (old != mValues.end() && old->second == aValue)
    {
        return;
    }
    mValues[aKey] = aValue;
    mChanged = true;
}

} // namespace Core
