#pragma once

#include <cstdint>

namespace QBasic
{

// The host's palette sink: receives every palette entry the program completes.
class IGraphicsExternal
{
public:
    virtual ~IGraphicsExternal() = default;

    // aIndex is the palette entry; aR, aG, aB are 6-bit VGA components, 0..63.
    virtual void SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB) = 0;
};

} // namespace QBasic
