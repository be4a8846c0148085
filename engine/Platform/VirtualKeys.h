#pragma once

#include <cstdint>

namespace Platform
{

// Windows virtual-key numbers that the engine uses by name: every platform
// gives its keys to the input module as these numbers.
inline constexpr std::uint32_t VirtualKeyF4 = 0x73;
inline constexpr std::uint32_t VirtualKeyF9 = 0x78;
inline constexpr std::uint32_t VirtualKeyF10 = 0x79;
inline constexpr std::uint32_t VirtualKeyF11 = 0x7A;
inline constexpr std::uint32_t VirtualKeyF12 = 0x7B;
inline constexpr std::uint32_t VirtualKeyAlt = 0x12;
inline constexpr std::uint32_t VirtualKeyReturn = 0x0D;

} // namespace Platform
