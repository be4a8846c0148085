/*
 * Stores the failure message and the source location that raised it.
 */
#include "engine/Kestrel/CFatalError.h"

namespace Kestrel
{

CFatalError::CFatalError(const std::string& aWhat, const std::source_location& aLocation)
    : std::runtime_error(aWhat), mLocation(aLocation)
{
}

} // namespace Kestrel
