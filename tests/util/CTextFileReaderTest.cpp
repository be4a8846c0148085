/*
 * Tests Util::CTextFileReader, which decodes a byte stream into code points. With
 * EEncoding::Detect, a byte-order mark chooses UTF-8 or UTF-16; without one, text that is valid
 * UTF-8 throughout is read as UTF-8 and anything else as Windows-1252. CR, LF and CR LF each
 * become one LF, and non-empty text always ends with an LF. Malformed input stops the text at the
 * fault, sets Malformed and still ends with a line end. ReadAll drains a reader and checks that
 * these rules hold once it is exhausted.
 */
#include "util/CMemoryStream.h"
#include "util/CTextFileReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Util::EEncoding;

// The extra ReadChar after the loop checks that exhaustion lasts, and Malformed is compared with
// the case's expectation so that every clean case also proves it stays false.
std::u32string ReadAll(std::string_view aBytes, EEncoding aEncoding = EEncoding::Detect,
                       bool aMalformed = false)
{
    Util::CMemoryStream stream(aBytes);
    Util::CTextFileReader reader(stream, aEncoding);
    std::u32string text;
    char32_t c = 0;
    while (reader.ReadChar(c))
    {
        text += c;
    }
    // Once exhausted, the reader stays exhausted.
    EXPECT_FALSE(reader.ReadChar(c));
    EXPECT_EQ(reader.Malformed(), aMalformed);
    return text;
}

struct SCase
{
    const char* mWhat;
    std::string mBytes;
    std::u32string mText;
};

TEST(CTextFileReader, DetectsEncodingsAndFoldsLineEnds)
{
    // An empty stream gets no line end at all. "\n\r\n\r" is LF, CR LF and CR, so three LFs. In
    // "UTF-8 but for the last byte", one bad byte makes the whole stream Windows-1252, so the
    // earlier valid pair also becomes two characters.
    const SCase cases[] = {
        {"empty stream", "", U""},
        {"last line gets a line end", "A", U"A\n"},
        {"CR LF, CR and LF", "A\r\nB\rC\n", U"A\nB\nC\n"},
        {"empty lines", "\n\r\n\r", U"\n\n\n"},
        {"CR CR", "A\r\rB", U"A\n\nB\n"},
        {"UTF-8 mark consumed", "\xEF\xBB\xBFX", U"X\n"},
        {"UTF-8 text", "\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600\n"},
        {"incomplete mark is Windows-1252", "\xEF\xBB\x41", U"\u00EF\u00BBA\n"},
        {"lone EF", "\xEF", U"\u00EF\n"},
        {"FF without FE", "\xFF\x41", U"\u00FFA\n"},
        {"UTF-16 LE", std::string("\xFF\xFE\x41\x00", 4), U"A\n"},
        {"UTF-16 BE with CR LF", std::string("\xFE\xFF\x00\x41\x00\x0D\x00\x0A", 8), U"A\n"},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), U"\U0001F600\n"},
        {"Windows-1252 euro", "\x80", U"\u20AC\n"},
        {"Windows-1252 undefined byte", "\x81", U"\uFFFD\n"},
        {"Latin-1 range", "\xE9", U"\u00E9\n"},
        // Without a mark, text that is valid UTF-8 throughout is UTF-8.
        {"UTF-8 without mark", "a\xC3\xA9\r\n\xE2\x82\xAC", U"a\u00E9\n\u20AC\n"},
        {"UTF-8 but for the last byte", "\xC3\xA9\xE9", U"\u00C3\u00A9\u00E9\n"},
        {"lead byte before ASCII", "Caf\xE9 au lait", U"Caf\u00E9 au lait\n"},
    };
    for (const SCase& test : cases)
    {
        EXPECT_EQ(ReadAll(test.mBytes), test.mText) << test.mWhat;
    }
}

TEST(CTextFileReader, MalformedTextEndsWithAFinalLineEnd)
{
    // Each case keeps the text before the fault and adds one LF; "malformed at the start" has
    // nothing before it and gets no LF. In "malformed after CR", the pending CR already counts as
    // the line end, so only one LF follows.
    const SCase cases[] = {
        {"UTF-8 continuation byte as lead", "\xEF\xBB\xBF" "A\x80" "B", U"A\n"},
        {"UTF-8 lead F8", "\xEF\xBB\xBF" "A\xF8" "B", U"A\n"},
        {"UTF-8 surrogate", "\xEF\xBB\xBF" "A\xED\xA0\x80" "B", U"A\n"},
        {"UTF-8 overlong", "\xEF\xBB\xBF" "A\xC0\x80" "B", U"A\n"},
        {"UTF-8 beyond U+10FFFF", "\xEF\xBB\xBF" "A\xF4\x90\x80\x80" "B", U"A\n"},
        {"UTF-8 cut inside a character", "\xEF\xBB\xBF" "A\xE2\x82", U"A\n"},
        {"UTF-16 lone low surrogate", std::string("\xFF\xFE\x41\x00\x00\xDC\x42\x00", 8), U"A\n"},
        {"UTF-16 high surrogate without low", std::string("\xFF\xFE\x41\x00\x00\xD8\x42\x00", 8), U"A\n"},
        {"UTF-16 odd byte count", std::string("\xFF\xFE\x41\x00\x42", 5), U"A\n"},
        {"malformed at the start", "\xEF\xBB\xBF\x80", U""},
        {"UTF-8 ASCII after a lead byte",
         "\xEF\xBB\xBF"
         "A\xE9 ok",
         U"A\n"},
        {"malformed after CR",
         "\xEF\xBB\xBF"
         "A\r\x80",
         U"A\n"},
    };
    for (const SCase& test : cases)
    {
        EXPECT_EQ(ReadAll(test.mBytes, EEncoding::Detect, true), test.mText) << test.mWhat;
    }
}

TEST(CTextFileReader, GivenEncodingSkipsDetection)
{
    // A given encoding overrides detection: the same two bytes give one character as UTF8 and two
    // as ANSI.
    EXPECT_EQ(ReadAll("\xC3\xA9", EEncoding::UTF8), U"\u00E9\n");
    EXPECT_EQ(ReadAll("\xC3\xA9", EEncoding::ANSI), U"\u00C3\u00A9\n");
    // With a given encoding a mark is an ordinary character.
    EXPECT_EQ(ReadAll("\xEF\xBB\xBFX", EEncoding::UTF8), U"\uFEFFX\n");
}

} // namespace
