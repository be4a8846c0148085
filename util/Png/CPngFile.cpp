/*
 * Encodes and decodes whole PNG files through libpng's simplified png_image interface, moving the
 * encoded bytes through C++ file streams. Write encodes twice, first for the size and then into a
 * buffer of that size; Read loads the whole file, reads the header, then decodes into 8-bit RGBA.
 */
#include "util/Png/CPngFile.h"

#include "util/Contracts.h"

#include <fstream>
#include <iterator>
#include <png.h>

namespace Util
{

bool CPngFile::Write(const std::filesystem::path& aPath, std::int32_t aWidth, std::int32_t aHeight,
                     std::span<const std::uint8_t> aRgba)
{
    // Four bytes per pixel: a 3 by 2 picture needs exactly 24 bytes.
    Require(aWidth > 0 && aHeight > 0 &&
                aRgba.size() == static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight) * 4,
            "a picture has four bytes for each of its pixels");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(aWidth);
    image.height = static_cast<png_uint_32>(aHeight);
    image.format = PNG_FORMAT_RGBA;
    // Encoded in memory and written through the C++ library, which opens any path on every
    // system: libpng's own file calls take narrow names, which on Windows cannot hold every path.
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> encoded;
    // With no buffer, libpng only stores the encoded size in size; a row stride of 0 means rows
    // packed back to back.
    bool written = png_image_write_to_memory(&image, nullptr, &size, 0, aRgba.data(), 0, nullptr) != 0;
    if (written)
    {
        encoded.resize(size);
        written = png_image_write_to_memory(&image, encoded.data(), &size, 0, aRgba.data(), 0, nullptr) != 0;
    }
    png_image_free(&image);
    if (!written)
    {
        return false;
    }
    std::ofstream file(aPath, std::ios::binary);
    file.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(size));
    file.close();
    return !file.fail();
}

std::vector<std::uint8_t> CPngFile::Read(const std::filesystem::path& aPath, std::int32_t& aWidth,
                                         std::int32_t& aHeight)
{
    std::ifstream file(aPath, std::ios::binary);
    // A missing or unreadable file leaves this empty, which the check below turns into an empty
    // result.
    const std::vector<std::uint8_t> encoded{std::istreambuf_iterator<char>(file), {}};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (encoded.empty() || png_image_begin_read_from_memory(&image, encoded.data(), encoded.size()) == 0)
    {
        return {};
    }
    // Set before PNG_IMAGE_SIZE so the buffer is sized for RGBA, whatever format the file holds.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0)
    {
        png_image_free(&image);
        return {};
    }
    aWidth = static_cast<std::int32_t>(image.width);
    aHeight = static_cast<std::int32_t>(image.height);
    return pixels;
}

} // namespace Util
