#pragma once

#include <cstddef>
#include <cstdint>

// The sizes a running program may reach. They are rules of the dialect, not of one way
// of executing it: whatever runs a program checks them and reports the same run-time
// errors, so that no program can make the host run out of memory or stack.
namespace QBasic::Program::Limits
{

// The longest string, in bytes. Lengths are INTEGER values in the language (LEN), so a
// longer string could not even be measured; building one is "Out of string space.".
inline constexpr std::int64_t MaxStringLength = 32767;

inline constexpr const char* OutOfStringSpace = "Out of string space.";

inline bool FitsString(std::size_t aLength)
{
    return aLength <= static_cast<std::size_t>(MaxStringLength);
}

// The most value slots that the arrays of one run hold together, and so one array alone
// (an element of a record type has one slot per field leaf; frames kept for later calls
// keep their arrays). 2^21 slots of 56 bytes are 112 MiB: far more than a program of the
// dialect needs (its machines had 640 KiB) and well below what a desktop holds, however
// many arrays or recursive calls a program makes. A DIM or REDIM that would pass it is
// "Out of memory." at that statement (see CArrayBudget).
inline constexpr std::int64_t MaxArraySlots = std::int64_t{1} << 21;

// The deepest nesting of SUB and FUNCTION calls (the main code is not a call: it may call
// this many procedures, each inside the one before); a deeper recursion is a runaway
// program and fails with "Out of stack space." instead of exhausting memory.
inline constexpr std::size_t MaxCallDepth = 10000;

} // namespace QBasic::Program::Limits
