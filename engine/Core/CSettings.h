#pragma once

#include "engine/Kestrel/ISettings.h"

#include <map>
#include <string>
#include <vector>

namespace Core
{

// Settings as key=value lines. Reading is forgiving: the file is the player's
// and may be edited by hand, so lines without '=' and comments ('#') are skipped
// and blanks around keys and values are dropped. Writing keeps the player's file
// as it was, comments and all, rewrites only the lines of values that changed and
// adds new keys at the end, sorted; the file is replaced whole (see
// Util::ReplaceFile), so a crash while writing leaves the old file rather than half
// a new one, and a symbolic link keeps pointing where it did.
class CSettings : public Kestrel::ISettings
{
public:
    static constexpr const char* FileName = "settings.conf";

    static CSettings Parse(const std::string& aText);
    std::string Format() const;

    // The settings of aPath; none when it does not exist or cannot be read.
    static CSettings Load(const std::string& aPath);
    // Why the file at the path could not be read; empty when it was read or is
    // missing. Such a file is the player's business: Save leaves it alone.
    const std::string& LoadFailure() const { return mLoadFailure; }
    // Writes the settings to aPath if they changed since they were loaded or last
    // saved; returns why the file could not be written, empty when it was or
    // nothing needed writing.
    std::string Save(const std::string& aPath);
    bool Changed() const { return mChanged; }

    std::optional<std::string> Get(const std::string& aKey) const override;
    void Set(const std::string& aKey, const std::string& aValue) override;

private:
    std::vector<std::string> mLines;           // the file as read, one entry per line
    std::map<std::string, std::string> mValues; // what the lines say, then what Set stored
    std::string mLoadFailure;                   // why the file could not be read
    // Set has stored a value different from the one loaded or last saved.
    bool mChanged = false;
};

} // namespace Core
