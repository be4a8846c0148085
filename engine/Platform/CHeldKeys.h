#pragma once

#include <cstdint>
#include <vector>

namespace Platform
{

// The keys whose presses reached the game and whose releases have not. A release
// must reach the game whatever happened meanwhile (Alt pressed with the key still
// down, the keyboard taken by another window), or the game repeats the key for
// ever; this is the record that lets the window release them all.
class CHeldKeys
{
public:
    void Press(std::uint32_t aVirtualKey);
    // Whether aVirtualKey was held; it is not any more.
    bool Release(std::uint32_t aVirtualKey);
    // Every held key, in the order pressed; none is held afterwards.
    std::vector<std::uint32_t> ReleaseAll();
    bool IsHeld(std::uint32_t aVirtualKey) const;

private:
    std::vector<std::uint32_t> mKeys;
};

} // namespace Platform
