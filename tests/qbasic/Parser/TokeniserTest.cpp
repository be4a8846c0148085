/*
 * Runs CTokeniser directly on in-memory sources and compares its tokens, written as "Kind:text"
 * and optionally "@line:pos", with expected lists. Beyond splitting, it checks column counting in
 * characters, SkipLine, and the static keyword check. It also checks the values GetValue derives
 * from literal tokens through a CP437 encoder, and the runtime_error messages for literals that
 * cannot be converted.
 */
#include "qbasic/CCP437Encoder.h"
#include "qbasic/Parser/CTokeniser.h"
#include "util/CMemoryStream.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace QBasic::Parser
{
namespace
{

std::string Describe(const CToken& aToken, bool aWithPosition)
{
    // Indexed by ETokenType, so these seven short names must follow that enum's order.
    constexpr std::array<const char*, 7> Kinds = {"S", "K", "I", "N", "F", "L", "NL"};
    std::string text = std::string(Kinds[static_cast<std::size_t>(aToken.Type())]) + ":" + aToken.Text();
    if (aWithPosition)
    {
        text += "@" + std::to_string(aToken.Line()) + ":" + std::to_string(aToken.Pos());
    }
    return text;
}

std::vector<std::string> Tokenise(std::string_view aSource, bool aWithPosition = false)
{
    Util::CMemoryStream stream(aSource);
    CTokeniser tokeniser(stream);
    std::vector<std::string> tokens;
    // ReadToken returns null at the end of the source; each case with any text ends with an "NL:"
    // token even without a line break.
    while (const CTokenPtr token = tokeniser.ReadToken())
    {
        tokens.push_back(Describe(*token, aWithPosition));
    }
    return tokens;
}

// Sources with characters beyond ASCII carry the UTF-8 mark; without it the reader
// takes the bytes as Windows-1252.
std::string Utf8(std::string_view aText)
{
    return "\xEF\xBB\xBF" + std::string(aText);
}

// Reads a single token, so a literal's value can be checked on its own.
CTokenPtr FirstToken(std::string_view aSource)
{
    Util::CMemoryStream stream(aSource);
    CTokeniser tokeniser(stream);
    return tokeniser.ReadToken();
}

struct STokenCase
{
    const char* Source;
    std::vector<std::string> Tokens;
};

TEST(TokeniserTest, SplitsSourcesIntoTokens)
{
    // A minus right after an identifier joins the number ("A-1"), "1.2.3" makes two floats, and
    // "1E5" has no exponent. &H and &O need upper case. Keywords are upper-cased with any suffix
    // split off, while identifiers keep case, suffix and period. An unclosed quote ends at the
    // line break.
    const std::vector<STokenCase> cases = {
        {"", {}},
        {"x=1", {"I:x", "S:=", "N:1", "NL:"}},
        {"'comment text\nx", {"NL:comment text", "I:x", "NL:"}},
        {"CHR$(65)", {"K:CHR$", "S:(", "N:65", "S:)", "NL:"}},
        {"Len lEn$ INT%", {"K:LEN", "K:LEN", "S:$", "K:INT", "S:%", "NL:"}},
        {"name$ X# hero.x", {"I:name$", "I:X#", "I:hero.x", "NL:"}},
        {"a<>b a=<b >= <=", {"I:a", "S:<>", "I:b", "I:a", "S:=", "S:<", "I:b", "S:>=", "S:<=", "NL:"}},
        {"A-1 A - 1", {"I:A", "N:-1", "I:A", "S:-", "N:1", "NL:"}},
        {"1.2.3 5. .", {"F:1.2", "F:.3", "F:5.", "S:.", "NL:"}},
        {"-.5 -x -.", {"F:-.5", "S:-", "I:x", "S:-.", "NL:"}},
        {"&H7FFF &O17 -&H10 &x &h1", {"N:&H7FFF", "N:&O17", "N:-&H10", "S:&", "I:x", "S:&", "I:h1", "NL:"}},
        {"5& 7% 1E5", {"N:5&", "N:7%", "N:1", "I:E5", "NL:"}},
        {"\"open\nx", {"L:open", "NL:", "I:x", "NL:"}},
        {"\"a b\"c", {"L:a b", "I:c", "NL:"}},
        {"qb.keyrate QB.KEYSTOP qb.play QB.Music Qb.Sound",
         {"K:QB.KEYRATE", "K:QB.KEYSTOP", "K:QB.PLAY", "K:QB.MUSIC", "K:QB.SOUND", "NL:"}},
        {"#1, \\ ;", {"S:#", "N:1", "S:,", "S:\\", "S:;", "NL:"}},
    };
    for (const STokenCase& testCase : cases)
    {
        EXPECT_EQ(Tokenise(testCase.Source), testCase.Tokens) << testCase.Source;
    }
}

TEST(TokeniserTest, KeepsLinesAndColumnsInCharacters)
{
    // Columns count characters: the tab counts as one and é as one, so y lands at 9, and CR LF
    // gives a single newline token at 10.
    EXPECT_EQ(Tokenise(Utf8("\tx = \"é\" y\r\nz"), true),
              (std::vector<std::string>{"I:x@0:1", "S:=@0:3", "L:é@0:5", "I:y@0:9", "NL:@0:10", "I:z@1:0",
                                        "NL:@1:1"}));
}

TEST(TokeniserTest, SkipLineLeavesTheLineEnd)
{
    Util::CMemoryStream stream("REM any \"text\nx");
    CTokeniser tokeniser(stream);
    EXPECT_EQ(tokeniser.ReadToken()->Text(), "REM");
    // SkipLine drops the rest of the line, unclosed quote included, but leaves the newline token
    // to be read next.
    tokeniser.SkipLine();
    EXPECT_EQ(tokeniser.ReadToken()->Type(), ETokenType::Newline);
    EXPECT_EQ(tokeniser.ReadToken()->Text(), "x");
}

TEST(TokeniserTest, KnowsTheKeywords)
{
    // Case does not matter; PRINT and SINGLE are not in this keyword list.
    EXPECT_TRUE(CTokeniser::IsKeyword("randomize"));
    EXPECT_TRUE(CTokeniser::IsKeyword("QB.KeyStop"));
    EXPECT_FALSE(CTokeniser::IsKeyword("PRINT"));
    EXPECT_FALSE(CTokeniser::IsKeyword("SINGLE"));
}

struct SValueCase
{
    const char* Source;
    Program::EPrimitiveType Type;
    std::int32_t Integral;
    float Single;
};

TEST(TokeniserTest, LiteralValues)
{
    using Program::EPrimitiveType;
    // A leading minus is part of the literal, so -32768 still fits INTEGER. &H7FFF is INTEGER,
    // &HFFFF becomes LONG 65535 while &HFFFFFFFF is INTEGER -1, and a bare &H is 0.
    const std::vector<SValueCase> cases = {
        {"32767", EPrimitiveType::Integer, 32767, 0},    {"32768", EPrimitiveType::Long, 32768, 0},
        {"-32768", EPrimitiveType::Integer, -32768, 0},  {"5&", EPrimitiveType::Long, 5, 0},
        {"-7%", EPrimitiveType::Integer, -7, 0},         {"&H7FFF", EPrimitiveType::Integer, 32767, 0},
        {"&HFFFF", EPrimitiveType::Long, 65535, 0},      {"&HFFFFFFFF", EPrimitiveType::Integer, -1, 0},
        {"&O17", EPrimitiveType::Integer, 15, 0},        {"-&H10", EPrimitiveType::Integer, -16, 0},
        {"&H", EPrimitiveType::Integer, 0, 0},           {"5.", EPrimitiveType::Single, 0, 5.0f},
        {".5", EPrimitiveType::Single, 0, 0.5f},         {"-.5", EPrimitiveType::Single, 0, -0.5f},
    };
    const CCP437Encoder encoder;
    for (const SValueCase& testCase : cases)
    {
        const Program::CValue value = FirstToken(testCase.Source)->GetValue(encoder);
        ASSERT_FALSE(value.IsNull()) << testCase.Source;
        EXPECT_EQ(value.Type(), testCase.Type) << testCase.Source;
        if (testCase.Type == EPrimitiveType::Single)
        {
            EXPECT_EQ(value.SingleValue(), testCase.Single) << testCase.Source;
        }
        else
        {
            EXPECT_EQ(value.IntegralValue(), testCase.Integral) << testCase.Source;
        }
    }
    // An INTEGER literal out of range gives a null value rather than throwing; the parser turns
    // that into InvalidNumber.
    EXPECT_TRUE(FirstToken("32768%")->GetValue(encoder).IsNull());
    // A string literal comes back converted by the encoder to one byte per character.
    EXPECT_EQ(FirstToken(Utf8("\"é☺\""))->GetValue(encoder).StringValue(), "\x82\x01");
}

TEST(TokeniserTest, MalformedLiteralsThrowTheirReason)
{
    const CCP437Encoder encoder;
    const auto message = [&encoder](std::string_view aSource) -> std::string {
        try
        {
            FirstToken(aSource)->GetValue(encoder);
        }
        catch (const std::runtime_error& error)
        {
            return error.what();
        }
        return "no exception";
    };
    EXPECT_EQ(message("&HG"), "Digit out of range");
    EXPECT_EQ(message(Utf8("\"€\"")), "Can't map unicode character to CP437");
    EXPECT_NE(message("1.5%"), "no exception");
    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the
    // std::runtime_error.
    EXPECT_THROW(
        {
            try
            {
                CToken::ParseInt(10, "1$");
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_STREQ(error.what(), "Invalid integer character");
                throw;
            }
        },
        std::runtime_error);
    // Digits accumulate in 32 bits, so eight F's give -1; base 36 takes letters up to z, which is
    // 35.
    EXPECT_EQ(CToken::ParseInt(16, "FFFFFFFF"), -1);
    EXPECT_EQ(CToken::ParseInt(36, "z"), 35);
}

} // namespace
} // namespace QBasic::Parser
