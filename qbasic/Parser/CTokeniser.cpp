/*
 * Splits source text into tokens with a one-character lookahead. ReadChar pulls code points from a
 * reader that detects the text encoding, and Consume advances the 0-based line and column past the
 * current character. ReadToken skips spaces and tabs, then dispatches on the lookahead to the
 * word, number, string, comment or symbol readers. Each reader consumes its token's characters and
 * stamps the token with the start position captured before reading. A null token marks the end of
 * input.
 */
#include "qbasic/Parser/CTokeniser.h"

#include "qbasic/Parser/CSourceError.h"
#include "util/CStringBuilder.h"

#include <algorithm>
#include <array>
#include <string>

namespace QBasic::Parser
{

namespace
{

// Sorted, so that a lookup is a binary search.
constexpr std::array<std::string_view, 79> Keywords = {
    "AND",      "APPEND",   "AS",         "ASC",        "BINARY",   "BLOAD",    "CASE",     "CHR$",
    "CLOSE",    "COMMAND$", "CONST",      "DECLARE",    "DEF",      "DEFINT",   "DIM",      "DO",
    "ELSE",     "ELSEIF",   "END",        "EOF",        "EXIT",     "FOR",      "FREEFILE", "FUNCTION",
    "GET",      "IF",       "INKEY$",     "INPUT",      "INT",      "INTEGER",  "IS",       "LEN",
    "LINE",     "LOF",      "LONG",       "LOOP",       "LTRIM$",   "MID$",     "MOD",      "NEXT",
    "NOT",      "OPEN",     "OR",         "OUT",        "OUTPUT",   "PSET",     "PUT",      "QB.KEYRATE",
    "QB.KEYSTOP", "QB.MUSIC", "QB.PLAY",  "QB.SOUND",   "RANDOM",   "RANDOMIZE", "REDIM",   "REM",
    "RND",      "RTRIM$",   "SCREEN",     "SEEK",       "SEG",      "SELECT",   "SGN",      "SHARED",
    "SPACE$",   "STEP",     "STR$",       "STRING",     "SUB",      "THEN",     "TIMER",    "TO",
    "TYPE",     "UNTIL",    "VAL",        "VARSEG",     "WHILE",    "WIDTH",    "XOR",
};

// Binary searches need ascending byte order, so an entry added out of place stops compilation; '$'
// sorts before letters, which puts CHR$ ahead of CLOSE.
static_assert(std::is_sorted(Keywords.begin(), Keywords.end()));

bool IsLetter(char32_t aChar)
{
    return (aChar >= 'A' && aChar <= 'Z') || (aChar >= 'a' && aChar <= 'z');
}

bool IsDigit(char32_t aChar)
{
    return aChar >= '0' && aChar <= '9';
}

bool IsOctalDigit(char32_t aChar)
{
    return aChar >= '0' && aChar <= '7';
}

bool IsTypeSuffix(char32_t aChar)
{
    return aChar == '$' || aChar == '%' || aChar == '&' || aChar == '!' || aChar == '#';
}

std::string ToUpper(std::string_view aWord)
{
    std::string upper(aWord);
    for (char& c : upper)
    {
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

} // namespace

CTokeniser::CTokeniser(Util::IByteStream& aStream) : mReader(aStream, Util::EEncoding::Detect) {}

bool CTokeniser::IsKeyword(std::string_view aWord)
{
    // Case-insensitive: 'dim' is uppercased to DIM before the search.
    return std::binary_search(Keywords.begin(), Keywords.end(), ToUpper(aWord));
}

void CTokeniser::ReadChar()
{
    char32_t c = 0;
    const bool read = mReader.ReadChar(c);
    if (mReader.Malformed())
    {
        // Going on would compile the program without the rest of its text.
        throw CSourceError(mLine, mPos,
                           "Malformed " + std::string(Util::EncodingName(mReader.Encoding())) + " text");
    }
    if (read)
    {
        mChar = c;
    }
    else
    {
        // mChar keeps its last value at the end; readers test mEOF before trusting it.
        mEOF = true;
    }
}

void CTokeniser::Consume()
{
    // The position moves past the character being left, so after a '\n' the next character is at
    // column 0 of the following line.
    if (mChar == '\n')
    {
        ++mLine;
        mPos = 0;
    }
    else
    {
        ++mPos;
    }
    ReadChar();
}

CTokenPtr CTokeniser::ReadToken()
{
    if (!mStarted)
    {
        // Read here rather than on construction, so that malformed text at the very
        // start is thrown where the parse runs.
        mStarted = true;
        ReadChar();
    }
    while (At(' ') || At('\t'))
    {
        Consume();
    }
    if (mEOF)
    {
        return nullptr;
    }
    // Captured before any reader consumes, so the token carries the position of its first
    // character.
    const std::int32_t line = mLine;
    const std::int32_t pos = mPos;
    if (mChar == '\n')
    {
        // A Newline token has empty text and sits at the end of its line.
        Consume();
        return std::make_shared<CToken>(ETokenType::Newline, std::string(), line, pos);
    }
    if (IsLetter(mChar))
    {
        return ReadWord(line, pos);
    }
    // A null result means nothing was consumed, so the lookahead is unchanged for the checks
    // below.
    if (CTokenPtr number = ReadNumberOrSymbol(line, pos))
    {
        return number;
    }
    if (mChar == '"')
    {
        return ReadStringLiteral(line, pos);
    }
    if (mChar == '\'')
    {
        return ReadComment(line, pos);
    }
    return ReadSymbol(line, pos);
}

void CTokeniser::SkipLine()
{
    // Stops at the '\n' without consuming it, so the line end still produces its Newline token.
    while (!mEOF && mChar != '\n')
    {
        Consume();
    }
}

CTokenPtr CTokeniser::ReadWord(std::int32_t aLine, std::int32_t aPos)
{
    // Words are ASCII letters, digits and dots, so they go straight into the text.
    std::string word;
    // Dots are part of words, so QB.PLAY is read as one word.
    while (!mEOF && (IsLetter(mChar) || IsDigit(mChar) || mChar == '.'))
    {
        word.push_back(static_cast<char>(mChar));
        Consume();
    }
    std::string upper = ToUpper(word);
    bool keyword = std::binary_search(Keywords.begin(), Keywords.end(), upper);
    // A suffix joins a name (and makes CHR$ a keyword), but stays a symbol after a
    // keyword such as INT.
    if (!keyword && !mEOF && IsTypeSuffix(mChar))
    {
        word.push_back(static_cast<char>(mChar));
        upper.push_back(static_cast<char>(mChar));
        Consume();
        keyword = std::binary_search(Keywords.begin(), Keywords.end(), upper);
    }
    if (keyword)
    {
        // Keywords keep their uppercase text; identifiers keep the case as written.
        return std::make_shared<CToken>(ETokenType::Keyword, std::move(upper), aLine, aPos);
    }
    return std::make_shared<CToken>(ETokenType::Identifier, std::move(word), aLine, aPos);
}

CTokenPtr CTokeniser::ReadNumberOrSymbol(std::int32_t aLine, std::int32_t aPos)
{
    // A minus sign directly before a digit, a dot or an &H/&O literal belongs to the
    // number, so A-1 is a name followed by the number -1.
    std::string buffer;
    if (At('-'))
    {
        buffer.push_back('-');
        Consume();
    }
    if (At('&'))
    {
        Consume();
        // Only an uppercase H or O starts a literal; any other character leaves a lone & symbol.
        if (!At('H') && !At('O'))
        {
            return std::make_shared<CToken>(ETokenType::Symbol, "&", aLine, aPos);
        }
        const bool hexadecimal = mChar == 'H';
        buffer.push_back('&');
        buffer.push_back(static_cast<char>(mChar));
        Consume();
        // Hexadecimal takes every letter, leaving invalid digits such as G to ParseInt; octal
        // stops at the first non-octal character.
        while (!mEOF && (hexadecimal ? IsLetter(mChar) || IsDigit(mChar) : IsOctalDigit(mChar)))
        {
            buffer.push_back(static_cast<char>(mChar));
            Consume();
        }
        return std::make_shared<CToken>(ETokenType::Number, std::move(buffer), aLine, aPos);
    }
    bool pointSeen = false;
    if (At('.'))
    {
        buffer.push_back('.');
        Consume();
        pointSeen = true;
    }
    if (!mEOF && IsDigit(mChar))
    {
        while (!mEOF)
        {
            // A second point ends the number: 1.2.3 reads as 1.2, then .3 as the next token.
            if (IsDigit(mChar) || (mChar == '.' && !pointSeen))
            {
                pointSeen = pointSeen || mChar == '.';
                buffer.push_back(static_cast<char>(mChar));
                Consume();
            }
            else if (mChar == '%' || mChar == '&')
            {
                // A % or & suffix ends the number, so 12% becomes the Number token 12%.
                buffer.push_back(static_cast<char>(mChar));
                Consume();
                break;
            }
            else
            {
                break;
            }
        }
        // Any point makes a fixed-point literal, whether it leads (.5) or sits inside (1.5).
        const ETokenType type = pointSeen ? ETokenType::NumberFixed : ETokenType::Number;
        return std::make_shared<CToken>(type, std::move(buffer), aLine, aPos);
    }
    // A minus or point that no digit follows comes back as a symbol.
    if (!buffer.empty())
    {
        return std::make_shared<CToken>(ETokenType::Symbol, std::move(buffer), aLine, aPos);
    }
    return nullptr;
}

CTokenPtr CTokeniser::ReadStringLiteral(std::int32_t aLine, std::int32_t aPos)
{
    Consume();
    Util::CStringBuilder text;
    // A string stops at a quote, at the line end or at the end of input; an unterminated string
    // ends there and leaves the '\n' for the Newline token.
    while (!mEOF && mChar != '"' && mChar != '\n')
    {
        text.AppendChar(mChar);
        Consume();
    }
    if (At('"'))
    {
        Consume();
    }
    return std::make_shared<CToken>(ETokenType::StringLiteral, std::string(text.GetString()), aLine, aPos);
}

CTokenPtr CTokeniser::ReadComment(std::int32_t aLine, std::int32_t aPos)
{
    Consume();
    Util::CStringBuilder text;
    while (!mEOF && mChar != '\n')
    {
        text.AppendChar(mChar);
        Consume();
    }
    // The comment consumes its line end, so it stands in for that line's Newline token and carries
    // the comment's text.
    if (At('\n'))
    {
        Consume();
    }
    return std::make_shared<CToken>(ETokenType::Newline, std::string(text.GetString()), aLine, aPos);
}

CTokenPtr CTokeniser::ReadSymbol(std::int32_t aLine, std::int32_t aPos)
{
    Util::CStringBuilder text;
    const char32_t first = mChar;
    text.AppendChar(first);
    Consume();
    // Only <=, >= and <> form two-character symbols; every other symbol is a single character.
    if ((first == '<' || first == '>') && At('='))
    {
        text.AppendChar('=');
        Consume();
    }
    else if (first == '<' && At('>'))
    {
        text.AppendChar('>');
        Consume();
    }
    return std::make_shared<CToken>(ETokenType::Symbol, std::string(text.GetString()), aLine, aPos);
}

} // namespace QBasic::Parser
