#pragma once

#include <cstdint>

namespace QBasic::Parser
{

// The kinds of token the tokeniser delivers.
enum class ETokenType : std::int32_t
{
    Symbol = 0,        // one punctuation or operator character, or one of <=, >=, <>
    Keyword = 1,       // one of the dialect's keywords; the text is upper case
    Identifier = 2,    // a name, in the case in which it was written
    Number = 3,        // an integer literal, possibly signed, hexadecimal, octal or suffixed
    NumberFixed = 4,   // a literal with a decimal point
    StringLiteral = 5, // the characters between the quotes
    Newline = 6,       // the end of a line, or an apostrophe comment with its line end
};

} // namespace QBasic::Parser
