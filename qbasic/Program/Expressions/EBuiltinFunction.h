#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The built-in functions a CBuiltinFunctionUnit calls, alphabetical by keyword.
enum class EBuiltinFunction : std::int32_t
{
    Asc = 0,      // ASC(string) -> Integer
    Chr = 1,      // CHR$(integral) -> String
    Command = 2,  // COMMAND$ -> String
    EndOfFile = 3, // EOF(file number) -> Integer
    FreeFile = 4, // FREEFILE -> Integer
    InKey = 5,    // INKEY$ -> String
    Int = 6,      // INT(number) -> Integer
    Len = 7,      // LEN(string) -> Integer
    LOF = 8,      // LOF(file number) -> Integer
    LTrim = 9,    // LTRIM$(string) -> String
    Mid = 10,     // MID$(string, start, length) -> String
    Rnd = 11,     // RND -> Single
    RTrim = 12,   // RTRIM$(string) -> String
    Sgn = 13,     // SGN(integral) -> Integer
    Space = 14,   // SPACE$(integral) -> String
    Str = 15,     // STR$(integral) -> String
    Val = 16,     // VAL(string) -> Integer
    VarSeg = 17,  // VARSEG(reference) -> Reference
};

} // namespace QBasic::Program
