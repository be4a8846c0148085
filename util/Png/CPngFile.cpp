#include "util/Png/CPngFile.h"

#include "util/Contracts.h"

#include <png.h>

namespace Util
{

bool CPngFile::Write(const std::filesystem::path& aPath, std::int32_t aWidth, std::int32_t aHeight,
                     std::span<const std::uint8_t> aRgba)
{
    Require(aWidth > 0 && aHeight > 0 &&
                aRgba.size() == static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight) * 4,
            "a picture has four bytes for each of its pixels");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(aWidth);
    image.height = static_cast<png_uint_32>(aHeight);
    image.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_file(&image, aPath.c_str(), 0, aRgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

std::vector<std::uint8_t> CPngFile::Read(const std::filesystem::path& aPath, std::int32_t& aWidth,
                                         std::int32_t& aHeight)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, aPath.c_str()) == 0)
    {
        return {};
    }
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
