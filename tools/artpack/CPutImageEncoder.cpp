/*
 * Encode and EncodeMask share EncodeWith, which writes the two header words and then maps each
 * pixel through a lambda. EncodeSheet concatenates those per-image buffers, mask first when the
 * sheet is masked, and WrapForBload puts the file header before the result.
 */
#include "tools/artpack/CPutImageEncoder.h"

#include <stdexcept>

namespace ArtPack
{
namespace
{

void AppendWord(Bytes& aBytes, int aValue)
{
    aBytes.push_back(static_cast<std::uint8_t>(aValue & 0xFF));
    aBytes.push_back(static_cast<std::uint8_t>((aValue >> 8) & 0xFF));
}

template <typename PixelToByte>
Bytes EncodeWith(const SImage& aImage, PixelToByte aPixelToByte)
{
    Bytes bytes;
    bytes.reserve(4 + aImage.mPixels.size());
    // For a 2x1 image with pixels 5 and transparent, Encode gives 10 00 01 00 05 00 and EncodeMask
    // gives 10 00 01 00 00 FF.
    AppendWord(bytes, aImage.mWidth * 8);
    AppendWord(bytes, aImage.mHeight);
    for (const int pixel : aImage.mPixels)
        bytes.push_back(aPixelToByte(pixel));
    return bytes;
}

} // namespace

Bytes CPutImageEncoder::Encode(const SImage& aImage)
{
    return EncodeWith(aImage, [](int aPixel) {
        return static_cast<std::uint8_t>(aPixel == SImage::Transparent ? 0 : aPixel);
    });
}

Bytes CPutImageEncoder::EncodeMask(const SImage& aImage)
{
    return EncodeWith(aImage, [](int aPixel) {
        return aPixel == SImage::Transparent ? MaskTransparent : MaskOpaque;
    });
}

Bytes CPutImageEncoder::EncodeSheet(const CSheet& aSheet)
{
    Bytes bytes;
    for (const SImage& image : aSheet.Images())
    {
        if (aSheet.Masked())
        {
            const Bytes mask = EncodeMask(image);
            bytes.insert(bytes.end(), mask.begin(), mask.end());
        }
        const Bytes picture = Encode(image);
        bytes.insert(bytes.end(), picture.begin(), picture.end());
    }
    return bytes;
}

Bytes CPutImageEncoder::WrapForBload(const Bytes& aData)
{
    // The header's length field is 16 bits wide.
    if (aData.size() > 0xFFFF)
        throw std::length_error("a BLOAD image holds at most 65535 bytes; split the sheet");
    Bytes bytes{0xFD, 0x00, 0xA0, 0x00, 0x00};
    // The length word follows the five fixed bytes; for 300 bytes of data it is 2C 01.
    AppendWord(bytes, static_cast<int>(aData.size()));
    bytes.insert(bytes.end(), aData.begin(), aData.end());
    return bytes;
}

} // namespace ArtPack
