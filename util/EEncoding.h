#pragma once

#include <cstdint>
#include <string_view>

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

// The encoding's name in messages, for example "UTF-8".
constexpr std::string_view EncodingName(EEncoding aEncoding)
{
    switch (aEncoding)
    {
    case EEncoding::ANSI:
        return "Windows-1252";
    case EEncoding::UTF8:
        return "UTF-8";
    case EEncoding::UTF16LE:
        return "UTF-16LE";
    case EEncoding::UTF16BE:
        return "UTF-16BE";
    case EEncoding::Detect:
        break;
    }
    return "undetected";
}

} // namespace Util
