#pragma once

#include "qbasic/IGraphicsExternal.h"

#include <array>
#include <cstdint>
#include <optional>

namespace QBRun
{

// Keeps the palette entries the program completes, for the screenshot.
class CPaletteRecorder final : public QBasic::IGraphicsExternal
{
public:
    struct SColour
    {
        // 6-bit VGA components, 0..63.
        std::int32_t mRed;
        std::int32_t mGreen;
        std::int32_t mBlue;
    };

    void SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB) override;

    // Empty for an entry the program never set.
    const std::optional<SColour>& Colour(std::uint8_t aIndex) const { return mColours[aIndex]; }

private:
    std::array<std::optional<SColour>, 256> mColours;
};

} // namespace QBRun
