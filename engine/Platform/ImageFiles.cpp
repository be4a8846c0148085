#include "engine/Platform/ImageFiles.h"

#include "engine/Kestrel/CFatalError.h"

#include <string_view>
#include <zlib.h>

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

// Appends a PNG chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& aFile, std::string_view aType, const std::vector<std::uint8_t>& aData)
{
    PutBigEndian(aFile, static_cast<std::uint32_t>(aData.size()));
    const std::size_t typeStart = aFile.size();
    aFile.insert(aFile.end(), aType.begin(), aType.end());
    aFile.insert(aFile.end(), aData.begin(), aData.end());
    PutBigEndian(aFile, static_cast<std::uint32_t>(
                            crc32(0, aFile.data() + typeStart, static_cast<uInt>(aFile.size() - typeStart))));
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

    // Screenshots are kept, and pictures of the game are mostly flat colour:
    // compressed they are a few percent of their raw size.
    uLongf compressedSize = compressBound(static_cast<uLong>(scanlines.size()));
    std::vector<std::uint8_t> compressed(compressedSize);
    Kestrel::Check(compress2(compressed.data(), &compressedSize, scanlines.data(),
                             static_cast<uLong>(scanlines.size()), Z_BEST_COMPRESSION) == Z_OK,
                   "compress2() failed");
    compressed.resize(compressedSize);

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
