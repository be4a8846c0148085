/*
 * Reads and writes the main window's size and its full-screen and maximised flags under four fixed
 * settings keys.
 */
#include "engine/Engine/CWindowSettings.h"

#include <charconv>
#include <optional>
#include <string>

namespace Engine
{

namespace
{

constexpr const char* WidthKey = "window.width";
constexpr const char* HeightKey = "window.height";
constexpr const char* FullscreenKey = "window.fullscreen";
constexpr const char* MaximisedKey = "window.maximised";

std::optional<std::int32_t> ReadNumber(const Kestrel::ISettings& aSettings, const char* aKey,
                                       std::int32_t aMinimum, std::int32_t aMaximum)
{
    const std::optional<std::string> text = aSettings.Get(aKey);
    std::int32_t value = 0;
    // The parse must consume the whole text without error: "640x" fails because parsing stops at
    // 'x', "+640" and " 640" fail because from_chars accepts neither, and a value too large for 32
    // bits returns result_out_of_range.
    if (!text || text->empty() ||
        std::from_chars(text->data(), text->data() + text->size(), value) !=
            std::from_chars_result{text->data() + text->size(), std::errc()} ||
        value < aMinimum || value > aMaximum)
    {
        return std::nullopt;
    }
    return value;
}

} // namespace

CWindowSettings::SState CWindowSettings::Read(const Kestrel::ISettings& aSettings, const SState& aDefault,
                                              const SState& aMinimum, const SState& aMaximum)
{
    SState state = aDefault;
    const auto xSize = ReadNumber(aSettings, WidthKey, aMinimum.mXSize, aMaximum.mXSize);
    const auto ySize = ReadNumber(aSettings, HeightKey, aMinimum.mYSize, aMaximum.mYSize);
    // Half a size is no size: both or neither.
    if (xSize && ySize)
    {
        state.mXSize = *xSize;
        state.mYSize = *ySize;
    }
    // A flag is true only for exactly "1". A missing key or any other text reads as false,
    // whatever aDefault holds.
    state.mFullscreen = aSettings.Get(FullscreenKey) == "1";
    state.mMaximised = aSettings.Get(MaximisedKey) == "1";
    return state;
}

void CWindowSettings::Store(Kestrel::ISettings& aSettings, const SState& aState)
{
    // The decimal text written by std::to_string, and "1" or "0" for the flags, are the forms Read
    // accepts.
    aSettings.Set(WidthKey, std::to_string(aState.mXSize));
    aSettings.Set(HeightKey, std::to_string(aState.mYSize));
    aSettings.Set(FullscreenKey, aState.mFullscreen ? "1" : "0");
    aSettings.Set(MaximisedKey, aState.mMaximised ? "1" : "0");
}

} // namespace Engine
