/*
 * Owns one DevIL image name for the writer's lifetime. The constructor initialises the library,
 * allows existing files to be overwritten and creates the image, and the destructor deletes it.
 * Write loads the pixels into that image and saves it as a PNG. Copying is deleted because two
 * copies would delete the same image.
 */
#include "tools/titleart/CPngWriter.h"

#include <IL/il.h>

#include <stdexcept>

namespace TitleArt
{

CPngWriter::CPngWriter()
{
    ilInit();
    ilEnable(IL_FILE_OVERWRITE);
    ilGenImages(1, &mImage);
}

CPngWriter::~CPngWriter()
{
    ilDeleteImages(1, &mImage);
}

void CPngWriter::Write(const std::string& aPath, int aWidth, int aHeight, const std::vector<std::uint8_t>& aRgba)
{
    if (aRgba.size() != static_cast<std::size_t>(aWidth * aHeight * 4))
        throw std::invalid_argument("pixel data does not match the picture size");
    // DevIL keeps pictures bottom row first.
    const std::size_t rowBytes = static_cast<std::size_t>(aWidth) * 4;
    std::vector<std::uint8_t> bottomUp;
    bottomUp.reserve(aRgba.size());
    // Copies the rows from last to first: for a height of 3, rows 2, 1 and 0 in turn.
    for (int row = aHeight - 1; row >= 0; --row)
        bottomUp.insert(bottomUp.end(), aRgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                        aRgba.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes));
    // ilTexImage and ilSave act on the bound image, so binding must come first.
    ilBindImage(mImage);
    if (!ilTexImage(static_cast<ILuint>(aWidth), static_cast<ILuint>(aHeight), 1, 4, IL_RGBA, IL_UNSIGNED_BYTE,
                    bottomUp.data()))
        throw std::runtime_error("DevIL cannot hold a " + std::to_string(aWidth) + "x" + std::to_string(aHeight) +
                                 " picture");
    if (!ilSave(IL_PNG, aPath.c_str()))
        throw std::runtime_error("DevIL cannot write " + aPath + " (error " + std::to_string(ilGetError()) + ")");
}

} // namespace TitleArt
