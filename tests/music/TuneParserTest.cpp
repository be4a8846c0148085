#include "music/CTuneParser.h"
#include "music/CTuneRenderer.h"

#include <gtest/gtest.h>

#include <string>

using Music::CTuneParser;
using Music::CTuneRenderer;

namespace
{

constexpr double MiddleC = 261.6256;

struct SToneCase
{
    const char* mText;
    double mFrequency;    // of the last tone; 0 for a rest
    std::size_t mSamples; // of the whole tune at 44.1 kHz
    double mSounding;
};

// Note, octave, length, dots and tempo, each against what the family's manual gives.
const SToneCase ToneCases[] = {
    {"O3 A", 440.0, 22050, 7.0 / 8.0},    // a quarter note at 120 a minute
    {"A", 880.0, 22050, 7.0 / 8.0},       // octave 4 by default
    {"o3 a", 440.0, 22050, 7.0 / 8.0},    // either case
    {"O3 C", MiddleC, 22050, 7.0 / 8.0},  // octave 3 starts at middle C
    {"O2 B", 246.9417, 22050, 7.0 / 8.0}, // and octave 2 ends just below it
    {"O3 C#", 277.1826, 22050, 7.0 / 8.0},
    {"O3 C+", 277.1826, 22050, 7.0 / 8.0},
    {"O3 D-", 277.1826, 22050, 7.0 / 8.0},
    {"O3 A8", 440.0, 11025, 7.0 / 8.0},
    {"L8 O3 A", 440.0, 11025, 7.0 / 8.0},
    {"L8 O3 A2", 440.0, 44100, 7.0 / 8.0}, // a note's own length beats L
    {"O3 A4.", 440.0, 33075, 7.0 / 8.0},   // a dot: 3/2 as long
    {"O3 A4..", 440.0, 49613, 7.0 / 8.0},  // two: 9/4 (49612.5 rounds up)
    {"T60 O3 A", 440.0, 44100, 7.0 / 8.0},
    {"T255 L16 O0 C", 32.7032, 2594, 7.0 / 8.0}, // the lowest note at the highest tempo
    {"N46", 440.0, 22050, 7.0 / 8.0},
    {"N1", 32.7032, 22050, 7.0 / 8.0},
    {"N84", 3951.066, 22050, 7.0 / 8.0},
    {"N0", 0.0, 22050, 1.0}, // a rest
    {"N46.", 440.0, 33075, 7.0 / 8.0},
    {"P2", 0.0, 44100, 1.0},
    {"R1.", 0.0, 132300, 1.0}, // a whole note at 120 is 2 s
    {"O3 <A", 220.0, 22050, 7.0 / 8.0},
    {"O6 > A", 3520.0, 22050, 7.0 / 8.0},  // > stops at octave 6
    {"O0 < C", 32.7032, 22050, 7.0 / 8.0}, // < stops at octave 0
    {"MS O3 A", 440.0, 22050, 3.0 / 4.0},
    {"ML O3 A", 440.0, 22050, 1.0},
    {"ML MN O3 A", 440.0, 22050, 7.0 / 8.0},
    {"MF MB O3 A", 440.0, 22050, 7.0 / 8.0}, // both mean background
    {"O 3  A 8", 440.0, 11025, 7.0 / 8.0},   // spaces anywhere
    {"T120 L4 CDEFGAB", 987.7666, 154350, 7.0 / 8.0},
    {"T255 L64 CCC", 523.2511, 1946, 7.0 / 8.0}, // edges from the running time: not 3 x 649
};

TEST(TuneParser, NotesOctavesLengthsDotsAndTempoGiveFrequencyAndSamples)
{
    for (const SToneCase& expected : ToneCases)
    {
        SCOPED_TRACE(expected.mText);
        const CTuneParser parser(expected.mText);
        ASSERT_TRUE(parser.Success()) << parser.Error();
        const Music::STone& tone = parser.Tune().Tones().back();
        EXPECT_NEAR(tone.mFrequency, expected.mFrequency, 0.001);
        EXPECT_DOUBLE_EQ(tone.mSounding, expected.mSounding);
        EXPECT_EQ(CTuneRenderer::Render(parser.Tune()).size(), expected.mSamples);
    }
}

TEST(TuneParser, AnEmptyTuneHasNoTones)
{
    const CTuneParser parser("  ");
    ASSERT_TRUE(parser.Success());
    EXPECT_TRUE(parser.Tune().Empty());
}

struct SErrorCase
{
    std::string mText;
    std::int32_t mPosition;
    const char* mError;
};

TEST(TuneParser, MalformedTunesStopAtTheFirstErrorWithItsCharacter)
{
    const SErrorCase cases[] = {
        {"X", 1, "unexpected 'X'"},
        {"CDE Z", 5, "unexpected 'Z'"},
        {std::string("A\x01", 2), 2, "unexpected character code 1"},
        {std::string("A\0B", 3), 2, "unexpected character code 0"}, // not the end of the tune
        {"T31", 1, "tempo out of range (32 to 255)"},
        {"C T256", 3, "tempo out of range (32 to 255)"},
        {"O7", 1, "octave out of range (0 to 6)"},
        {"L0", 1, "length out of range (1 to 64)"},
        {"L65", 1, "length out of range (1 to 64)"},
        {"A65", 1, "length out of range (1 to 64)"},
        {"P99999999999", 1, "length out of range (1 to 64)"},
        {"N85", 1, "note number out of range (0 to 84)"},
        {"O", 1, "octave missing"},
        {"CP", 2, "length missing"},
        {"T L4", 1, "tempo missing"},
        {"MX", 1, "M must be followed by N, L, S, F or B"},
        {"M", 1, "M must be followed by N, L, S, F or B"},
        {"O0 C-", 4, "note out of range"},
        {"O6 B#", 4, "note out of range"},
        {"T32 L1 P1..........", 8, "tune longer than 5 minutes"}, // 7.5 s x 1.5^10
    };
    for (const SErrorCase& expected : cases)
    {
        SCOPED_TRACE(expected.mText);
        const CTuneParser parser(expected.mText);
        ASSERT_FALSE(parser.Success());
        EXPECT_EQ(parser.Error(), expected.mError);
        EXPECT_EQ(parser.ErrorPosition(), expected.mPosition);
    }
}

} // namespace
