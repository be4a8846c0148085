/*
 * Unit tests for the art pack tool's three stages: palette parsing, sheet parsing, and encoding
 * images for PUT together with the BLOAD wrapper. TestPalette and ParseSheet build their input
 * from in-memory text, so no test touches the disk, and ParseSheet parses every sheet against a
 * fresh copy of the same three-entry palette. Bad sources are expected to throw CSourceError,
 * whose message begins with the source name and the line number of the fault.
 */
#include "tools/artpack/CPalette.h"
#include "tools/artpack/CPutImageEncoder.h"
#include "tools/artpack/CSheet.h"
#include "tools/artpack/CSourceError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{

using ArtPack::Bytes;
using ArtPack::CPalette;
using ArtPack::CPutImageEncoder;
using ArtPack::CSheet;

// The highest index here is 14, so ProgramText writes 15 entries, and indices 1 to 4 and 6 to 13
// stay unset.
CPalette TestPalette()
{
    std::istringstream source("# key index r g b name\n"
                              "K 0 0 0 0 black\n"
                              "W 5 63 63 63 white\n"
                              "r 14 46 10 8 red\n");
    return CPalette::Parse(source, "palette.txt");
}

CSheet ParseSheet(const std::string& aText)
{
    std::istringstream source(aText);
    return CSheet::Parse(source, "sheet.txt", TestPalette());
}

TEST(ArtPackPalette, MapsKeysAndWritesEveryEntryUpToTheHighest)
{
    const CPalette palette = TestPalette();
    EXPECT_EQ(palette.IndexOf('W'), 5);
    EXPECT_EQ(palette.IndexOf('r'), 14);
    EXPECT_FALSE(palette.IndexOf('x').has_value());
    const std::string text = palette.ProgramText();
    // 15 lines (0..14); unset entries are black; components two digits each.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 15);
    // Each line is seven characters, six digits and a newline, so entry n starts at n * 7: entry 5
    // at 35 and entry 14 at 98.
    EXPECT_EQ(text.substr(0, 7), "000000\n");
    EXPECT_EQ(text.substr(5 * 7, 7), "636363\n");
    EXPECT_EQ(text.substr(14 * 7, 7), "461008\n");
}

TEST(ArtPackPalette, RejectsBadEntries)
{
    // The trailing words of the first three sources name the case they cover. The fourth repeats
    // the key K, the fifth repeats index 0, the sixth has no numbers, and the last has no entries
    // at all.
    for (const char* bad : {". 1 0 0 0 dot is transparent\n", "K 0 0 0 64 too bright\n",
                            "K 255 0 0 0 LINE cannot draw 255\n", "K 0 0 0 0 a\nK 1 0 0 0 b\n",
                            "K 0 0 0 0 a\nL 0 0 0 0 b\n", "K zero\n", "# only a comment\n"})
    {
        std::istringstream source(bad);
        EXPECT_THROW(CPalette::Parse(source, "palette.txt"), ArtPack::CSourceError) << bad;
    }
}

TEST(ArtPackSheet, ReadsImagesWithKeysFlagsAndLegend)
{
    const CSheet sheet = ParseSheet("sheet tiles 2 2\n"
                                    "legend o 7\n"
                                    "# grass\n"
                                    "image grass g 0\n"
                                    "Wr\n"
                                    "oK\n"
                                    "image wall space 1\n"
                                    "KK\n"
                                    "KK\n");
    EXPECT_EQ(sheet.Name(), "tiles");
    ASSERT_EQ(sheet.Images().size(), 2u);
    EXPECT_EQ(sheet.Images()[0].mPixels, (std::vector<int>{5, 14, 7, 0}));
    // The key line takes one character per image in order, 'g' and then a space from the word
    // "space", and the flag line takes "0" and "1". The pixels above are row-major: W, r, o and K
    // give 5, 14, 7 and 0, with 'o' coming from the legend line.
    EXPECT_EQ(sheet.KeyText(), "g \n01\n");
}

TEST(ArtPackSheet, ReportsFaultsWithTheirLine)
{
    struct SCase
    {
        const char* mSource;
        const char* mMessage;
    };
    const SCase cases[] = {
        {"sheet s 2 2\nimage a\nWW\nW\n", "sheet.txt:4: row 2 of a has 1 pixels, not 2"},
        {"sheet s 2 2\nimage a\nWW\nWx\n", "sheet.txt:4: unknown colour key 'x'"},
        {"sheet s 2 2\nimage a\nW.\nWW\n", "sheet.txt:3: transparent pixel in an unmasked sheet"},
        {"sheet s 2 2\nimage a\nWW\n", "sheet.txt:3: image a ends early"},
        {"sheet s 3 3\n", "sheet.txt:1: width x height must be even, so images start on INTEGER elements"},
        {"image a\n", "sheet.txt:1: the source must start with its sheet line"},
        {"sheet s 2 2 masked\nlegend . 5\n", "sheet.txt:2: '.' stays transparent in a masked sheet"},
        {"sheet s 2 2\n", "sheet.txt:1: the sheet has no images"},
    };
    for (const SCase& testCase : cases)
    {
        try
        {
            ParseSheet(testCase.mSource);
            // ADD_FAILURE rather than FAIL, so that one accepted source does not stop the loop
            // from checking the remaining cases.
            ADD_FAILURE() << "accepted: " << testCase.mSource;
        }
        catch (const ArtPack::CSourceError& error)
        {
            EXPECT_STREQ(error.what(), testCase.mMessage);
        }
    }
}

TEST(ArtPackEncoder, MaskedSheetGivesAndMaskThenOrImage)
{
    const CSheet sheet = ParseSheet("sheet sprites 2 1 masked\nimage a\n.r\nimage b\nW.\n");
    // Each header is the width times 8 (16) and the height (1), both little-endian. In the mask a
    // transparent pixel is 255 and an opaque one is 0; in the picture a transparent pixel is 0 and
    // an opaque one is its palette index. Image a ".r" gives the mask 255, 0 and the picture 0,
    // 14, and image b "W." gives 0, 255 and 5, 0.
    const Bytes data = CPutImageEncoder::EncodeSheet(sheet);
    // Per image: mask (16, 1, 255, 0) then picture (16, 1, 0, 14); 6 bytes each.
    const Bytes expected{16, 0, 1, 0, 255, 0, 16, 0, 1, 0, 0, 14,
                         16, 0, 1, 0, 0, 255, 16, 0, 1, 0, 5, 0};
    EXPECT_EQ(data, expected);
}

TEST(ArtPackEncoder, BloadHeaderCarriesTheLength)
{
    // The 7-byte header comes first: byte 0 is 0xFD and bytes 5 and 6 hold the length low byte
    // first, so 300 gives 44 and 1. The data starts at byte 7. 65536 does not fit in those two
    // bytes, so it is refused with length_error.
    const Bytes file = CPutImageEncoder::WrapForBload(Bytes(300, 7));
    ASSERT_EQ(file.size(), 307u);
    EXPECT_EQ(file[0], 0xFD);
    EXPECT_EQ(file[5], 300 & 0xFF);
    EXPECT_EQ(file[6], 300 >> 8);
    EXPECT_EQ(file[7], 7);
    EXPECT_THROW(CPutImageEncoder::WrapForBload(Bytes(65536, 0)), std::length_error);
}

} // namespace
