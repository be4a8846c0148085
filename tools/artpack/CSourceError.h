#pragma once

#include <stdexcept>
#include <string>

namespace ArtPack
{

// A fault in an art source file, naming the file and the 1-based line so the
// artist can find it at once.
class CSourceError : public std::runtime_error
{
public:
    CSourceError(const std::string& aFile, int aLine, const std::string& aWhat);
};

} // namespace ArtPack
