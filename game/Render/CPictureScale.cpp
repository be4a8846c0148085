/*
 * Converts between the 960 x 576 layout and the picture size the engine reports, using one factor
 * taken from the widths.
 */
#include "game/Render/CPictureScale.h"

#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IKestrel.h"

#include <cmath>

namespace Render
{

CPictureScale::CPictureScale(std::int32_t aPictureXSize, std::int32_t aPictureYSize)
    : mPictureXSize(aPictureXSize), mPictureYSize(aPictureYSize)
{
}

CPictureScale CPictureScale::Current(Kestrel::IKestrel& aKestrel)
{
    std::int32_t xSize = 0;
    std::int32_t ySize = 0;
    // The engine writes the picture's size into the two variables.
    aKestrel.Core().GetDisplaySize(xSize, ySize);
    return CPictureScale(xSize, ySize);
}

std::int32_t CPictureScale::operator()(std::int32_t aLayoutPixels) const
{
    // The picture keeps the layout's shape, so one factor serves both directions.
    return static_cast<std::int32_t>(
        std::lround(static_cast<double>(aLayoutPixels) * mPictureXSize / LayoutXSize));
}

std::int32_t CPictureScale::ToLayout(std::int32_t aPicturePixels) const
{
    // Uses the inverse factor: 100 picture pixels at 1920 wide give 50.
    return static_cast<std::int32_t>(
        std::lround(static_cast<double>(aPicturePixels) * LayoutXSize / mPictureXSize));
}

} // namespace Render
