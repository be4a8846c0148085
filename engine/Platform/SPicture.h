#pragma once

#include <cstdint>
#include <vector>

namespace Platform
{

// A picture as the window shows it, in the layout of a 24-bit device-independent
// bitmap: blue, green, red bytes, rows bottom first, each row padded to a
// multiple of 4 bytes.
struct SPicture
{
    static int RowPitch(int aXSize) { return (aXSize * 3 + 3) / 4 * 4; }

    int mXSize = 0;
    int mYSize = 0;
    // mYSize rows of RowPitch(mXSize) bytes.
    std::vector<std::uint8_t> mRows;
};

} // namespace Platform
