#pragma once

#include <string>
#include <string_view>

namespace QBasic
{

// The bytes of a program string (code page 437) or of binary data moved by the
// program. Host text is UTF-8 std::string; keeping a separate name for program
// bytes makes every crossing of that border visible (see CCP437Encoder).
using CByteString = std::string;
using CByteView = std::string_view;

} // namespace QBasic
