/*
 * Checks CCP437Encoder's mapping between single-byte CP437 text and UTF-8. Decode turns every
 * byte, control bytes included, into a character, and Encode maps back, throwing
 * std::runtime_error for any character that has no byte in the set.
 */
#include "qbasic/CCP437Encoder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using QBasic::CCP437Encoder;

TEST(CCP437Encoder, DecodesGlyphsAndCharacters)
{
    const CCP437Encoder encoder;
    EXPECT_EQ(encoder.Decode("AB"), "AB");
    EXPECT_EQ(encoder.Decode("\x01"), "\u263A");
    EXPECT_EQ(encoder.Decode(std::string(1, '\0')), std::string(1, '\0'));
    EXPECT_EQ(encoder.Decode("\x0A\x0D\x09"), "\u25D9\u266A\u25CB"); // glyphs, not line ends
    EXPECT_EQ(encoder.Decode("\x7F\x80\xFF"), "\u2302\u00C7\u00A0");
}

TEST(CCP437Encoder, EncodesCharactersOfTheSet)
{
    const CCP437Encoder encoder;
    EXPECT_EQ(encoder.Encode("\u00E9"), "\x82");
    EXPECT_EQ(encoder.Encode("\u2302"), "\x7F");
    EXPECT_EQ(encoder.Encode("Hi \u2591\u03C0"), "Hi \xB0\xE3");
    EXPECT_EQ(encoder.Encode(""), "");
}

TEST(CCP437Encoder, RefusesCharactersOutsideTheSet)
{
    const CCP437Encoder encoder;
    // Line feed, tab and carriage return are refused because their bytes decode to glyphs instead;
    // a lone lead byte or continuation byte is not valid UTF-8 and gets the same error.
    for (const char* text : {"\u20AC", "a\nb", "\t", "\r", "\xC3", "\x80", "\U0001F600"})
    {
        try
        {
            encoder.Encode(text);
            ADD_FAILURE() << "encoded " << text;
        }
        catch (const std::runtime_error& aError)
        {
            EXPECT_STREQ(aError.what(), "Can't map unicode character to CP437");
        }
    }
}

TEST(CCP437Encoder, EveryByteSurvivesDecodeAndEncode)
{
    const CCP437Encoder encoder;
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
    {
        all += static_cast<char>(byte);
    }
    // Encode must exactly undo Decode over all 256 bytes, so no two bytes may decode to the same
    // character.
    EXPECT_EQ(encoder.Encode(encoder.Decode(all)), all);
}

} // namespace
