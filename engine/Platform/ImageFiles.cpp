#include "engine/Platform/ImageFiles.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Platform
{

namespace
{

void PutLittleEndian(std::vector<std::uint8_t>& aBytes, std::uint32_t aValue, int aSize)
{
    for (int byte = 0; byte < aSize; ++byte)
    {
        aBytes.push_back(static_cast<std::uint8_t>(aValue >> (8 * byte)));
    }
}

void PutBigEndian(std::vector<std::uint8_t>& aBytes, std::uint32_t aValue)
{
    for (int byte = 3; byte >= 0; --byte)
    {
        aBytes.push_back(static_cast<std::uint8_t>(aValue >> (8 * byte)));
    }
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& aData)
{
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const std::uint8_t byte : aData)
    {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    return high << 16 | low;
}

std::uint32_t Crc32(const std::uint8_t* aData, std::size_t aSize)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
            {
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t index = 0; index < aSize; ++index)
    {
        crc = table[(crc ^ aData[index]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// Appends a PNG chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& aFile, std::string_view aType, const std::vector<std::uint8_t>& aData)
{
    PutBigEndian(aFile, static_cast<std::uint32_t>(aData.size()));
    const std::size_t typeStart = aFile.size();
    aFile.insert(aFile.end(), aType.begin(), aType.end());
    aFile.insert(aFile.end(), aData.begin(), aData.end());
    PutBigEndian(aFile, Crc32(aFile.data() + typeStart, aFile.size() - typeStart));
}

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;

} // namespace

std::vector<std::uint8_t> MakeBitmapFile(const SPicture& aPicture)
{
    const auto imageSize = static_cast<std::uint32_t>(aPicture.mRows.size());
    std::vector<std::uint8_t> file;
    file.reserve(FileHeaderSize + InfoHeaderSize + imageSize);
    file.push_back('B');
    file.push_back('M');
    PutLittleEndian(file, FileHeaderSize + InfoHeaderSize + imageSize, 4);
    PutLittleEndian(file, 0, 4); // reserved
    PutLittleEndian(file, FileHeaderSize + InfoHeaderSize, 4);
    PutLittleEndian(file, InfoHeaderSize, 4);
    PutLittleEndian(file, static_cast<std::uint32_t>(aPicture.mXSize), 4);
    // Positive height: rows stored bottom-up.
    PutLittleEndian(file, static_cast<std::uint32_t>(aPicture.mYSize), 4);
    PutLittleEndian(file, 1, 2);  // planes
    PutLittleEndian(file, 24, 2); // bits per pixel
    PutLittleEndian(file, 0, 4);  // uncompressed
    PutLittleEndian(file, imageSize, 4);
    PutLittleEndian(file, 0, 4); // horizontal resolution
    PutLittleEndian(file, 0, 4); // vertical resolution
    PutLittleEndian(file, 0, 4); // colours used
    PutLittleEndian(file, 0, 4); // important colours
    file.insert(file.end(), aPicture.mRows.begin(), aPicture.mRows.end());
    return file;
}

std::vector<std::uint8_t> MakePngFile(const SPicture& aPicture)
{
    // Scanlines: a filter byte (none) and the RGB bytes, top row first.
    const int pitch = SPicture::RowPitch(aPicture.mXSize);
    std::vector<std::uint8_t> scanlines;
    scanlines.reserve(static_cast<std::size_t>(aPicture.mXSize * 3 + 1) * aPicture.mYSize);
    for (int row = aPicture.mYSize - 1; row >= 0; --row)
    {
        scanlines.push_back(0);
        const std::uint8_t* pixel = aPicture.mRows.data() + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int column = 0; column < aPicture.mXSize; ++column, pixel += 3)
        {
            scanlines.insert(scanlines.end(), {pixel[2], pixel[1], pixel[0]});
        }
    }

    // A zlib stream of stored blocks: a clipboard copy is read once, so its size
    // matters less than keeping the encoder small and exact.
    std::vector<std::uint8_t> compressed{0x78, 0x01};
    std::size_t offset = 0;
    do
    {
        const std::size_t length = std::min<std::size_t>(scanlines.size() - offset, 0xFFFF);
        const bool last = offset + length == scanlines.size();
        compressed.push_back(last ? 1 : 0);
        PutLittleEndian(compressed, static_cast<std::uint32_t>(length), 2);
        PutLittleEndian(compressed, static_cast<std::uint32_t>(~length & 0xFFFF), 2);
        compressed.insert(compressed.end(), scanlines.begin() + static_cast<std::ptrdiff_t>(offset),
                          scanlines.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < scanlines.size());
    PutBigEndian(compressed, Adler32(scanlines));

    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(aPicture.mXSize));
    PutBigEndian(header, static_cast<std::uint32_t>(aPicture.mYSize));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, no filter method, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", compressed);
    PutChunk(file, "IEND", {});
    return file;
}

} // namespace Platform
