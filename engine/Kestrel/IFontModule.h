#pragma once

#include "engine/Kestrel/IFont.h"

#include <string>

namespace Kestrel
{

// Opens TrueType fonts of the data directory.
class IFontModule
{
public:
    virtual ~IFontModule() = default;

    // Opens a new face of the font file aFileName on every call; throws
    // std::runtime_error ("Failed to load font: " and the name) on failure.
    virtual IFont& LoadFont(const std::string& aFileName) = 0;
};

} // namespace Kestrel
