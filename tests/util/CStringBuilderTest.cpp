/*
 * Tests Util::CStringBuilder, which appends code points as UTF-8 and counts characters, not bytes.
 * Values outside the Unicode scalar range are rejected with a contract violation.
 */
#include "util/CStringBuilder.h"

#include "util/Contracts.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(CStringBuilder, AppendsUtf8OfEachRangeAndCountsCharacters)
{
    Util::CStringBuilder builder;
    EXPECT_EQ(builder.GetString(), "");
    EXPECT_EQ(builder.GetLength(), 0);

    // The set covers both sides of each UTF-8 length boundary: 7F/80, 7FF/800, FFFF/10000, and
    // 10FFFF as the top. The eleven code points give a length of 11, although the string holds
    // more bytes.
    for (const char32_t c : {U'\u00E9', U'x', U'\u20AC', U'\U0001F600', U'\u007F', U'\u0080', U'\u07FF',
                             U'\u0800', U'\uFFFF', U'\U00010000', U'\U0010FFFF'})
    {
        builder.AppendChar(c);
    }
    EXPECT_EQ(builder.GetString(), "\xC3\xA9x\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80"
                                   "\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(builder.GetLength(), 11);
}

TEST(CStringBuilder, GrowsPastItsFirstBufferAndClearKeepsWorking)
{
    Util::CStringBuilder builder;
    std::string expected;
    for (int i = 0; i < 1000; ++i)
    {
        const char c = static_cast<char>('a' + i % 26);
        builder.AppendChar(static_cast<char32_t>(c));
        expected += c;
    }
    EXPECT_EQ(builder.GetString(), expected);
    EXPECT_EQ(builder.GetLength(), 1000);

    // Clear empties both the text and the count, and appending works normally afterwards.
    builder.Clear();
    builder.AppendChar(U'Z');
    EXPECT_EQ(builder.GetString(), "Z");
    EXPECT_EQ(builder.GetLength(), 1);
}

TEST(CStringBuilder, RejectsValuesThatAreNotScalarValues)
{
    Util::CStringBuilder builder;
    // D800 and DFFF are the ends of the surrogate range, and 110000 is one past the last code
    // point. Each one throws and appends nothing, so the length stays at 0.
    for (const char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}})
    {
        EXPECT_THROW(builder.AppendChar(c), Util::CContractViolation);
    }
    EXPECT_EQ(builder.GetLength(), 0);
}

} // namespace
