#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TitleArt
{

// Writes RGBA pixels (rows top to bottom) as a PNG file through DevIL.
class CPngWriter
{
public:
    CPngWriter();
    ~CPngWriter();
    CPngWriter(const CPngWriter&) = delete;
    CPngWriter& operator=(const CPngWriter&) = delete;

    void Write(const std::string& aPath, int aWidth, int aHeight, const std::vector<std::uint8_t>& aRgba);

private:
    unsigned int mImage = 0;
};

} // namespace TitleArt
