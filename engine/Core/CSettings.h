#pragma once

#include "engine/Kestrel/ISettings.h"

#include <map>
#include <string>

namespace Core
{

// Settings as key=value lines. Reading is forgiving: the file is the player's
// and may be edited by hand, so lines without '=' and comments ('#') are skipped
// and blanks around keys and values are dropped. Writing puts one line per key,
// sorted, and replaces the file whole, so a crash while writing leaves the old
// file rather than half a new one.
class CSettings : public Kestrel::ISettings
{
public:
    static constexpr const char* FileName = "settings.conf";

    static CSettings Parse(const std::string& aText);
    std::string Format() const;

    // The settings of aPath; none when it does not exist or cannot be read.
    static CSettings Load(const std::string& aPath);
    // Writes the settings to aPath if they changed since they were loaded; false
    // when the file could not be written.
    bool Save(const std::string& aPath);
    bool Changed() const { return mChanged; }

    std::optional<std::string> Get(const std::string& aKey) const override;
    void Set(const std::string& aKey, const std::string& aValue) override;

private:
    std::map<std::string, std::string> mValues;
    // Set has stored a value different from the one loaded.
    bool mChanged = false;
};

} // namespace Core
