#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Writes an 8-bit RGBA PNG file of aXSize x aYSize pixels, rows top first, with
// stored (uncompressed) deflate blocks: a fixture format independent of the
// image library under test.
void WritePng(const std::filesystem::path& aPath, int aXSize, int aYSize,
              std::span<const std::uint32_t> aPixels);
