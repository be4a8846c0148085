/*
 * Stores each colour the program sets after checking that its index fits the 256-entry table.
 */
#include "tools/qbrun/CPaletteRecorder.h"

#include "util/Contracts.h"

namespace QBRun
{

void CPaletteRecorder::SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB)
{
    Util::Require(aIndex >= 0 && aIndex < 256, "a palette entry");
    mColours[static_cast<std::size_t>(aIndex)] = SColour{aR, aG, aB};
}

} // namespace QBRun
