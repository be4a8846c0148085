#include "engine/Core/CSettings.h"

#include "util/Contracts.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Core
{

namespace
{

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

} // namespace

CSettings CSettings::Parse(const std::string& aText)
{
    CSettings settings;
    std::istringstream lines(aText);
    std::string line;
    while (std::getline(lines, line))
    {
        const std::string trimmed = Trim(line);
        const std::size_t equals = trimmed.find('=');
        if (trimmed.empty() || trimmed.front() == '#' || equals == std::string::npos)
        {
            continue;
        }
        const std::string key = Trim(trimmed.substr(0, equals));
        if (!key.empty())
        {
            settings.mValues[key] = Trim(trimmed.substr(equals + 1));
        }
    }
    return settings;
}

std::string CSettings::Format() const
{
    std::string text;
    for (const auto& [key, value] : mValues)
    {
        text += key + "=" + value + "\n";
    }
    return text;
}

CSettings CSettings::Load(const std::string& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    if (!file)
    {
        return {};
    }
    return Parse({std::istreambuf_iterator<char>(file), {}});
}

bool CSettings::Save(const std::string& aPath)
{
    if (!mChanged)
    {
        return true;
    }
    const std::string temporary = aPath + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << Format();
        file.close();
        if (!file)
        {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), aPath.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    mChanged = false;
    return true;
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
    Util::Require(!aKey.empty() && aKey.find_first_of("=\n\r#") == std::string::npos && aKey == Trim(aKey),
                  "a settings key is a plain name");
    Util::Require(aValue.find_first_of("\n\r") == std::string::npos && aValue == Trim(aValue),
                  "a settings value is one line without surrounding blanks");
    const auto old = mValues.find(aKey);
    if (old != mValues.end() && old->second == aValue)
    {
        return;
    }
    mValues[aKey] = aValue;
    mChanged = true;
}

} // namespace Core
