#pragma once

#include <string>

namespace Kestrel
{
class ICoreModule;
}

namespace Game
{

// The whole content of a file of the data directory; a missing file is logged and
// thrown by the core module.
std::string ReadDataFile(Kestrel::ICoreModule& aCore, const std::string& aFileName);

} // namespace Game
