#pragma once

#include <string>

namespace Util
{

// The system's own sentence for a Win32 error code (GetLastError), in UTF-8, without
// the line break FormatMessage ends it with.
std::string SystemErrorText(unsigned long aError);

} // namespace Util
