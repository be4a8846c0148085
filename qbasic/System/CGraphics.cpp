/*
 * Holds the screen buffer and palette state behind LINE, graphics PUT and the DAC ports. Palette
 * writes gather three components and reach the host through SetColour only when blue arrives. LINE
 * checks the colour, then reduces plain lines and box outlines to filled rectangles; those check
 * both corners and set each row of mScreenData with memset. PUT reads an image variable through
 * IVariableBytes twice: first its header, to learn width and height, then the header and all
 * pixels. The pixels are combined into the screen row by row, with no clipping.
 */
#include "qbasic/System/CGraphics.h"

#include "util/Contracts.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace QBasic::System
{

namespace
{

// A value above this is refused without touching the collected components.
constexpr std::int32_t MaxColourElement = 63;
// Colour 255 is refused as well: the program's palette keeps that entry for itself.
constexpr std::int32_t MaxLineColour = 254;
// Width in bits (2 bytes) and height in rows (2 bytes), then the pixels.
constexpr std::int32_t ImageHeaderSize = 4;

std::int32_t ReadLittleEndian16(const char* aBytes)
{
    // Low byte first. Example: bytes 0x40 and 0x01 give 0x0140, which is 320.
    return static_cast<std::int32_t>(static_cast<unsigned char>(aBytes[0])) |
           (static_cast<std::int32_t>(static_cast<unsigned char>(aBytes[1])) << 8);
}

} // namespace

CGraphics::CGraphics(IGraphicsExternal& aGraphicsExternal, IErrorSink& aErrors, IVariableBytes& aVariables)
    : mGraphicsExternal(aGraphicsExternal), mErrors(aErrors), mVariables(aVariables)
{
}

void CGraphics::SetCurrentColourIndex(std::int32_t aIndex)
{
    Util::Require(aIndex >= 0 && aIndex <= 255, "palette index lies in 0..255");
    mCurrentColourIndex = aIndex;
    // Selecting an entry restarts at red, so a colour written only in part is dropped.
    mCurrentComponent = 0;
}

bool CGraphics::SetCurrentColourElement(std::int32_t aValue)
{
    if (aValue < 0 || aValue > MaxColourElement)
    {
        // The caller gets false with no message set here and decides what error to raise.
        return false;
    }
    mComponents[mCurrentComponent] = aValue;
    // Example: after selecting entry 5, the values 10, 20 and 30 call SetColour(5, 10, 20, 30) and
    // move on to entry 6.
    if (++mCurrentComponent < 3)
    {
        return true;
    }
    mGraphicsExternal.SetColour(mCurrentColourIndex, mComponents[0], mComponents[1], mComponents[2]);
    // The DAC's write index is an 8-bit register: after entry 255 it wraps to entry 0, so a
    // program that writes past the end of the palette starts again at its beginning, as on
    // the real card, instead of addressing an entry that does not exist.
    mCurrentColourIndex = (mCurrentColourIndex + 1) & 0xFF;
    mCurrentComponent = 0;
    return true;
}

bool CGraphics::Line(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1,
                     std::int32_t aColour, Program::ELineType aType)
{
    // The range is checked before narrowing to a byte, so no colour is silently wrapped.
    if (aColour < 0 || aColour > MaxLineColour)
    {
        mErrors.SetError("Invalid colour value");
        return false;
    }
    const auto colour = static_cast<std::uint8_t>(aColour);
    switch (aType)
    {
    case Program::ELineType::Line:
        return DrawLine(aX0, aY0, aX1, aY1, colour);
    case Program::ELineType::Box:
        return DrawRectangle(aX0, aY0, aX1, aY1, colour);
    case Program::ELineType::FilledBox:
        return DrawFilledRectangle(aX0, aY0, aX1, aY1, colour);
    }
    // Reached only for a value outside the enumeration.
    Util::Require(false, "a known line type");
    return false;
}

bool CGraphics::DrawLine(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1,
                         std::uint8_t aColour)
{
    // A diagonal is refused. A horizontal or vertical line is a filled rectangle one pixel thick.
    if (aX0 != aX1 && aY0 != aY1)
    {
        mErrors.SetError("Only horizontal and vertical lines are supported");
        return false;
    }
    return DrawFilledRectangle(aX0, aY0, aX1, aY1, aColour);
}

bool CGraphics::DrawRectangle(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1,
                              std::uint8_t aColour)
{
    // The corners are normalised, so any two opposite corners describe the same box.
    const auto [left, right] = std::minmax(aX0, aX1);
    const auto [top, bottom] = std::minmax(aY0, aY1);
    // A box of zero width is one vertical line; drawing its sides separately would draw that
    // column twice.
    if (left == right)
    {
        return DrawLine(left, top, left, bottom, aColour);
    }
    if (!DrawLine(left, top, right, top, aColour))
    {
        return false;
    }
    // The bottom edge is drawn only when it is a different row from the top edge.
    if (bottom > top && !DrawLine(left, bottom, right, bottom, aColour))
    {
        return false;
    }
    // The sides cover only the rows strictly between the edges, so the corners are drawn once.
    // Example: (0,0)-(3,3) draws rows 0 and 3, then columns 0 and 3 for rows 1 and 2.
    if (bottom > top + 1)
    {
        return DrawLine(left, top + 1, left, bottom - 1, aColour) &&
               DrawLine(right, top + 1, right, bottom - 1, aColour);
    }
    return true;
}

bool CGraphics::DrawFilledRectangle(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1,
                                    std::uint8_t aColour)
{
    const auto [left, right] = std::minmax(aX0, aX1);
    const auto [top, bottom] = std::minmax(aY0, aY1);
    // Once the corners are ordered, two corners on screen put every pixel between them on screen
    // as well.
    if (!OnScreen(left, top) || !OnScreen(right, bottom))
    {
        mErrors.SetError("Invalid LINE coordinates");
        return false;
    }
    Fill(left, top, right, bottom, aColour);
    return true;
}

void CGraphics::Fill(std::int32_t aLeft, std::int32_t aTop, std::int32_t aRight, std::int32_t aBottom,
                     std::uint8_t aColour)
{
    // Bounds are inclusive. Example: left 10 and right 12 give 3 pixels per row.
    const auto width = static_cast<std::size_t>(aRight - aLeft + 1);
    for (std::int32_t y = aTop; y <= aBottom; ++y)
    {
        std::memset(mScreenData.data() + y * XSize + aLeft, aColour, width);
    }
}

bool CGraphics::OnScreen(std::int32_t aX, std::int32_t aY)
{
    return aX >= 0 && aX < XSize && aY >= 0 && aY < YSize;
}

bool CGraphics::ReadImage(const Program::CReference& aImage, std::int32_t aByteSize)
{
    // A failed read is returned as it is, with no message of its own added here.
    if (!mVariables.ReadData(aImage, aByteSize, mImage))
    {
        return false;
    }
    // A STRING variable gives its own bytes, however many were asked for.
    if (mImage.size() < static_cast<std::size_t>(aByteSize))
    {
        mErrors.SetError("Reading binary data from variable failed (buffer overflow).");
        return false;
    }
    return true;
}

bool CGraphics::Put(std::int32_t aX, std::int32_t aY, const Program::CReference& aImage,
                    Program::EPutOperation aOperation)
{
    // The first read takes only the header, because the full size is not known until it has been
    // read.
    if (!ReadImage(aImage, ImageHeaderSize))
    {
        return false;
    }
    const std::int32_t widthInBits = ReadLittleEndian16(mImage.data());
    const std::int32_t height = ReadLittleEndian16(mImage.data() + 2);
    // Each pixel is one byte, so the width in pixels is the width in bits divided by 8. Example: a
    // header width of 160 gives 20 pixels.
    if (widthInBits % 8 != 0)
    {
        mErrors.SetError("Invalid image header.");
        return false;
    }
    const std::int32_t width = widthInBits / 8;
    // The whole image must lie on the screen; PUT does not clip. The height read from 16 bits is
    // never negative.
    if (aX < 0 || aX + width > XSize || aY < 0 || aY + height > YSize)
    {
        mErrors.SetError("Invalid PUT coordinates.");
        return false;
    }
    // The variable must hold the header and every pixel. Example: 20 by 10 pixels needs 4 + 200 =
    // 204 bytes.
    if (!ReadImage(aImage, ImageHeaderSize + width * height))
    {
        return false;
    }
    const auto* pixel = reinterpret_cast<const std::uint8_t*>(mImage.data()) + ImageHeaderSize;
    for (std::int32_t row = 0; row < height; ++row)
    {
        std::uint8_t* screen = mScreenData.data() + (aY + row) * XSize + aX;
        // And and Or combine each image byte with the screen byte under it; PSet copies the row
        // over the screen.
        switch (aOperation)
        {
        case Program::EPutOperation::And:
            std::transform(pixel, pixel + width, screen, screen,
                           [](std::uint8_t aImagePixel, std::uint8_t aScreenPixel)
                           { return static_cast<std::uint8_t>(aScreenPixel & aImagePixel); });
            break;
        case Program::EPutOperation::Or:
            std::transform(pixel, pixel + width, screen, screen,
                           [](std::uint8_t aImagePixel, std::uint8_t aScreenPixel)
                           { return static_cast<std::uint8_t>(aScreenPixel | aImagePixel); });
            break;
        case Program::EPutOperation::PSet:
            std::memcpy(screen, pixel, static_cast<std::size_t>(width));
            break;
        }
        // Image rows follow one another with no padding between them.
        pixel += width;
    }
    return true;
}

} // namespace QBasic::System
