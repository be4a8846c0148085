#pragma once

#include <string>
#include <string_view>

namespace Util
{

// Decimal text of floats, the same on every machine the code is built for (the C++
// library of the WebAssembly toolchain has no floating-point std::to_chars or
// std::from_chars). Both work in the "C" locale, which the programs never leave.

// The shortest decimal text that reads back as aValue, as std::to_chars writes it:
// fixed or scientific notation, whichever is shorter (fixed on a tie).
std::string ShortestText(float aValue);

// Reads aText, all of it, as a decimal number ([-]digits[.digits][e[+-]digits], as
// std::from_chars reads it) rounded to the nearest float. False, with aValue
// untouched, for any other text and for a number beyond a float's range (one that
// rounds to infinity, or to zero from a non-zero number).
bool ReadFloat(std::string_view aText, float& aValue);

} // namespace Util
