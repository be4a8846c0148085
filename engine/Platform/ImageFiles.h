#pragma once

#include "engine/Platform/SPicture.h"

#include <cstdint>
#include <vector>

namespace Platform
{

// A .bmp file: the 14-byte file header, the 40-byte bitmap information header
// and the rows unchanged (24 bits, bottom-up, padded rows).
std::vector<std::uint8_t> MakeBitmapFile(const SPicture& aPicture);

// A .png file of the picture: 8-bit RGB, top row first.
std::vector<std::uint8_t> MakePngFile(const SPicture& aPicture);

} // namespace Platform
