/*
 * Builds the message as "FILE:LINE: what", e.g. "pal.txt:3: components must lie in 0..63".
 */
#include "tools/artpack/CSourceError.h"

namespace ArtPack
{

CSourceError::CSourceError(const std::string& aFile, int aLine, const std::string& aWhat)
    : std::runtime_error(aFile + ":" + std::to_string(aLine) + ": " + aWhat)
{
}

} // namespace ArtPack
