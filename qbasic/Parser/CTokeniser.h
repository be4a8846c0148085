#pragma once

#include "qbasic/Parser/CToken.h"
#include "util/CTextFileReader.h"

#include <cstdint>
#include <string_view>

namespace Util
{
class IByteStream;
}

namespace QBasic::Parser
{

// Turns the characters of a source into tokens, one at a time, on demand of the
// statement parser. The text reader folds every line-end convention into LF and ends
// the text with one, so the tokeniser only ever sees LF and the last line always ends.
class CTokeniser
{
public:
    // Reads the stream with automatic encoding detection; the stream must outlive the
    // tokeniser.
    explicit CTokeniser(Util::IByteStream& aStream);

    // The next token, or null when the source is exhausted. A character that starts
    // nothing else becomes a one-character symbol; malformed text throws CSourceError
    // with its position (also from SkipLine).
    CTokenPtr ReadToken();
    // Discards characters up to, not including, the next LF (the rest of a REM line).
    void SkipLine();

    // True when aWord, compared in upper case, is one of the dialect's keywords.
    static bool IsKeyword(std::string_view aWord);

private:
    void ReadChar();
    void Consume();
    bool At(char32_t aChar) const { return !mEOF && mChar == aChar; }

    CTokenPtr ReadWord(std::int32_t aLine, std::int32_t aPos);
    CTokenPtr ReadNumberOrSymbol(std::int32_t aLine, std::int32_t aPos);
    CTokenPtr ReadStringLiteral(std::int32_t aLine, std::int32_t aPos);
    CTokenPtr ReadComment(std::int32_t aLine, std::int32_t aPos);
    CTokenPtr ReadSymbol(std::int32_t aLine, std::int32_t aPos);

    Util::CTextFileReader mReader; // the characters of the source
    bool mStarted = false;         // the first character has been read
    bool mEOF = false;             // the reader has no more characters
    char32_t mChar = 0xFFFF;       // the current, not yet consumed character
    std::int32_t mLine = 0;        // 0-based line of mChar
    std::int32_t mPos = 0;         // 0-based column of mChar, in characters
};

} // namespace QBasic::Parser
