/*
 * Builds a PNG by hand. Pixels become rows that each start with filter byte 0, and the rows are
 * wrapped in a zlib stream of uncompressed stored blocks ended by an Adler-32 sum. That stream is
 * written into IHDR, IDAT and IEND chunks, each closed by a CRC-32 over its type and data.
 */
#include "tests/engine/PngWriter.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using CBytes = std::vector<std::uint8_t>;

void AppendBigEndian(CBytes& aBytes, std::uint32_t aValue)
{
    // Writes the most significant byte first, as PNG and the zlib trailer require: 0x0102 gives 00
    // 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        aBytes.push_back(static_cast<std::uint8_t>(aValue >> shift));
    }
}

std::uint32_t Crc32(const CBytes& aBytes, std::size_t aStart)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = aStart; i < aBytes.size(); ++i)
    {
        crc ^= aBytes[i];
        for (int bit = 0; bit < 8; ++bit)
        {
            // Bitwise reflected CRC-32: 0u - (crc & 1) is all ones only when the low bit is set,
            // so the polynomial is XORed in just then; the register starts at all ones and is
            // inverted at the end.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void AppendChunk(CBytes& aFile, const char* aType, const CBytes& aData)
{
    AppendBigEndian(aFile, static_cast<std::uint32_t>(aData.size()));
    // The CRC covers the type and data but not the length, so it starts after the four length
    // bytes just appended.
    const std::size_t typeStart = aFile.size();
    aFile.insert(aFile.end(), aType, aType + 4);
    aFile.insert(aFile.end(), aData.begin(), aData.end());
    AppendBigEndian(aFile, Crc32(aFile, typeStart));
}

// A zlib stream of stored blocks.
CBytes Deflate(const CBytes& aRaw)
{
    // 0x78 0x01 is a zlib header for deflate with a 32 KB window; as a big-endian number, 0x7801 =
    // 30721 = 31 × 991, which gives the required multiple of 31.
    CBytes stream{0x78, 0x01};
    std::size_t offset = 0;
    // A do-while, so empty input still gets one final empty block. Each stored block holds at most
    // 65535 bytes, so 70,000 bytes make blocks of 65535 and 4465. Each header is a final flag,
    // then the length and its complement, little-endian.
    do
    {
        const std::size_t length = std::min<std::size_t>(65535, aRaw.size() - offset);
        const bool last = offset + length == aRaw.size();
        stream.push_back(last ? 1 : 0);
        stream.push_back(static_cast<std::uint8_t>(length));
        stream.push_back(static_cast<std::uint8_t>(length >> 8));
        stream.push_back(static_cast<std::uint8_t>(~length));
        stream.push_back(static_cast<std::uint8_t>(~length >> 8));
        stream.insert(stream.end(), aRaw.begin() + static_cast<std::ptrdiff_t>(offset),
                      aRaw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < aRaw.size());
    // Adler-32 over the uncompressed bytes: a starts at 1, b sums the running a, both modulo
    // 65521, and the trailer is b << 16 | a, big-endian.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : aRaw)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    AppendBigEndian(stream, b << 16 | a);
    return stream;
}

} // namespace

void WritePng(const std::filesystem::path& aPath, int aXSize, int aYSize,
              std::span<const std::uint32_t> aPixels)
{
    CBytes header;
    AppendBigEndian(header, static_cast<std::uint32_t>(aXSize));
    AppendBigEndian(header, static_cast<std::uint32_t>(aYSize));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, no interlace

    CBytes raw;
    for (int y = 0; y < aYSize; ++y)
    {
        raw.push_back(0); // no filter
        for (int x = 0; x < aXSize; ++x)
        {
            const std::uint32_t pixel = aPixels[static_cast<std::size_t>(y * aXSize + x)];
            // Shifts of 0, 8, 16 and 24 write the low byte first, so red must be in each pixel's
            // low byte and alpha in its high byte.
            for (int shift = 0; shift < 32; shift += 8) // memory order: red, green, blue, alpha
            {
                raw.push_back(static_cast<std::uint8_t>(pixel >> shift));
            }
        }
    }

    CBytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", Deflate(raw));
    AppendChunk(file, "IEND", {});
    std::ofstream(aPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}
