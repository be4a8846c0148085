#pragma once

#include <cstdint>

namespace Util
{

// The encodings CTextFileReader reads.
enum class EEncoding : std::int32_t
{
    Detect = 0,  // decided from a byte order mark on the first read
    ANSI = 1,    // one byte per character, Windows-1252
    UTF8 = 2,
    UTF16LE = 3,
    UTF16BE = 4,
};

} // namespace Util
