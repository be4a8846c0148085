#pragma once

#include <X11/X.h>

#include <cstdint>

namespace Platform
{

// Windows virtual-key numbers that the engine uses by name.
inline constexpr std::uint32_t VirtualKeyF4 = 0x73;
inline constexpr std::uint32_t VirtualKeyF9 = 0x78;
inline constexpr std::uint32_t VirtualKeyF10 = 0x79;
inline constexpr std::uint32_t VirtualKeyF11 = 0x7A;
inline constexpr std::uint32_t VirtualKeyF12 = 0x7B;
inline constexpr std::uint32_t VirtualKeyAlt = 0x12;
inline constexpr std::uint32_t VirtualKeyReturn = 0x0D;

// The Windows virtual-key number of an X keysym, so that the input module keeps
// one table for every platform; 0 for a keysym that has none here. Modifier keys
// give the generic codes (Shift 0x10, Control 0x11, Alt 0x12) whichever side was
// pressed, as key messages carry them.
std::uint32_t VirtualKeyFromKeysym(KeySym aKeysym);

} // namespace Platform
