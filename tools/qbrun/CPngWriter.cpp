/*
 * Builds a whole PNG file in memory and writes it in one go. Write lays out the header fields and
 * the image rows, each row led by a filter byte. StoredZlib wraps the rows in an uncompressed zlib
 * stream, and AppendChunk frames each part with its length and a CRC-32.
 */
#include "tools/qbrun/CPngWriter.h"

#include "util/Contracts.h"

#include <array>
#include <fstream>
#include <string_view>
#include <vector>

namespace QBRun
{

namespace
{

using CBytes = std::vector<std::uint8_t>;

std::uint32_t Crc32(std::span<const std::uint8_t> aData)
{
    // The table holds the CRC of each byte value. It is built once, on the first call, with the
    // reflected CRC-32 polynomial that PNG uses.
    static const std::array<std::uint32_t, 256> table = []
    {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
            {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    // The register starts as all ones and is inverted at the end, as the PNG CRC requires.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : aData)
    {
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> aData)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : aData)
    {
        // 65521 is the Adler-32 modulus; reducing at each step keeps a and b below it, so neither
        // can overflow.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void AppendBigEndian32(CBytes& aBytes, std::uint32_t aValue)
{
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        aBytes.push_back(static_cast<std::uint8_t>(aValue >> shift));
    }
}

void AppendChunk(CBytes& aFile, std::string_view aType, const CBytes& aData)
{
    // The length counts only the data. The CRC covers the type and the data, which is why the
    // type's start is recorded before the type is appended.
    AppendBigEndian32(aFile, static_cast<std::uint32_t>(aData.size()));
    const std::size_t typeStart = aFile.size();
    aFile.insert(aFile.end(), aType.begin(), aType.end());
    aFile.insert(aFile.end(), aData.begin(), aData.end());
    AppendBigEndian32(aFile, Crc32(std::span(aFile).subspan(typeStart)));
}

// A zlib stream of stored blocks (at most 65535 bytes each) holding aData.
CBytes StoredZlib(const CBytes& aData)
{
    constexpr std::size_t MaxBlock = 65535;
    // 0x78 0x01 is a zlib header for deflate with a 32K window; read as a 16-bit number, it is a
    // multiple of 31, as zlib requires.
    CBytes stream = {0x78, 0x01};
    std::size_t offset = 0;
    do
    {
        const std::size_t length = std::min(MaxBlock, aData.size() - offset);
        const bool last = offset + length == aData.size();
        // Each block header has bit 0 marking the last block and zero type bits meaning stored,
        // followed by LEN and its complement NLEN, both little-endian. For 320 by 200 pixels, the
        // 256200 row bytes make three full blocks and a last block of 59595.
        stream.push_back(last ? 1 : 0);
        stream.push_back(static_cast<std::uint8_t>(length));
        stream.push_back(static_cast<std::uint8_t>(length >> 8));
        stream.push_back(static_cast<std::uint8_t>(~length));
        stream.push_back(static_cast<std::uint8_t>(~length >> 8));
        stream.insert(stream.end(), aData.begin() + offset, aData.begin() + offset + length);
        offset += length;
    } while (offset < aData.size());
    // The zlib trailer is the Adler-32 of the uncompressed rows.
    AppendBigEndian32(stream, Adler32(aData));
    return stream;
}

} // namespace

bool CPngWriter::Write(const std::filesystem::path& aPath, std::int32_t aWidth, std::int32_t aHeight,
                       std::span<const std::uint8_t> aPixels)
{
    Util::Require(aWidth > 0 && aHeight > 0, "the image has pixels");
    const std::size_t rowBytes = static_cast<std::size_t>(aWidth) * 4;
    Util::Require(aPixels.size() == rowBytes * aHeight, "four bytes per pixel");

    CBytes header;
    AppendBigEndian32(header, static_cast<std::uint32_t>(aWidth));
    AppendBigEndian32(header, static_cast<std::uint32_t>(aHeight));
    // Bit depth 8, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    CBytes scanlines;
    scanlines.reserve((rowBytes + 1) * aHeight);
    for (std::int32_t y = 0; y < aHeight; ++y)
    {
        scanlines.push_back(0); // filter type None
        const auto row = aPixels.subspan(y * rowBytes, rowBytes);
        scanlines.insert(scanlines.end(), row.begin(), row.end());
    }

    CBytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", StoredZlib(scanlines));
    AppendChunk(file, "IEND", {});

    // The stream state is false when the file could not be opened or written.
    std::ofstream out(aPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

} // namespace QBRun
