#pragma once

#include <stdexcept>

namespace Kestrel
{

// Thrown by engine services after they have logged the cause (a missing file, a
// shader that does not compile); its own text says nothing more.
class CKestrelException : public std::runtime_error
{
public:
    CKestrelException() : std::runtime_error("Fatal error") {}
};

} // namespace Kestrel
