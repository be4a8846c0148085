#pragma once

#include <optional>
#include <string>

namespace Kestrel
{

// The player's settings, kept between runs as key=value lines in the settings
// file of the local directory. Keys name their owner ("window.width",
// "sound.muted"); values are plain text. Changes are written when the run ends.
class ISettings
{
public:
    virtual ~ISettings() = default;

    // The value stored for aKey, if any.
    virtual std::optional<std::string> Get(const std::string& aKey) const = 0;
    // Stores aValue for aKey. Keys hold no '=', and neither holds a line break.
    virtual void Set(const std::string& aKey, const std::string& aValue) = 0;
};

} // namespace Kestrel
