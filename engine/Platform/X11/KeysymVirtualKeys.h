#pragma once

#include <X11/X.h>

#include <cstdint>

namespace Platform
{

// The Windows virtual-key number of an X keysym, so that the input module keeps
// one table for every platform; 0 for a keysym that has none here. Modifier keys
// give the generic codes (Shift 0x10, Control 0x11, Alt 0x12) whichever side was
// pressed, as key messages carry them.
std::uint32_t VirtualKeyFromKeysym(KeySym aKeysym);

} // namespace Platform
