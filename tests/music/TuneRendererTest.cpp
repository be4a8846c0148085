/*
 * Renders parsed tunes to 16-bit samples at 44.1 kHz and checks them by measurement: length in
 * samples, pitch from the spacing of rising zero crossings, wave shape from the set of levels
 * used, and silence where a note's last eighth or a rest falls. Parse turns text into a CTune and
 * MeasuredPeriod turns samples into a period, so each test chains parser, renderer and
 * measurement.
 */
#include "music/CTune.h"
#include "music/CTuneParser.h"
#include "music/CTuneRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using Music::CTune;
using Music::CTuneRenderer;

namespace
{

// Uses EXPECT rather than ASSERT because the gtest ASSERT macros can only return from void
// functions; a failed parse still returns whatever tune the parser holds.
CTune Parse(const char* aText)
{
    const Music::CTuneParser parser(aText);
    EXPECT_TRUE(parser.Success()) << parser.Error();
    return parser.Tune();
}

// The mean distance between rising zero crossings, in samples.
double MeasuredPeriod(const std::vector<std::int16_t>& aSamples)
{
    std::vector<std::size_t> rises;
    for (std::size_t i = 1; i < aSamples.size(); ++i)
    {
        if (aSamples[i - 1] < 0 && aSamples[i] >= 0)
        {
            rises.push_back(i);
        }
    }
    // Three rises give two whole periods to average, and fewer leave at most one interval. For 440
    // Hz the rises lie about 100.23 samples apart, which is 44100 / 440.
    EXPECT_GE(rises.size(), 3U);
    return static_cast<double>(rises.back() - rises.front()) / static_cast<double>(rises.size() - 1);
}

TEST(TuneRenderer, TheAAboveMiddleCIsA440HzSquareOfTheNotesLength)
{
    const std::vector<std::int16_t> samples = CTuneRenderer::Render(Parse("T60 ML O3 A"));
    ASSERT_EQ(samples.size(), 44100U); // a quarter note at 60 a minute: one second
    EXPECT_NEAR(MeasuredPeriod(samples), 44100.0 / 440.0, 0.05);
    // A square wave: past the fade-in every sample sits at one of two levels.
    const std::int16_t high = *std::max_element(samples.begin(), samples.end());
    EXPECT_GT(high, 4000);
    // The first and last 200 samples are left out so that any ramp at either edge does not count
    // against the two levels.
    EXPECT_TRUE(std::all_of(samples.begin() + 200, samples.end() - 200,
                            [&](std::int16_t aSample) { return std::abs(aSample) == high; }));
}

TEST(TuneRenderer, OctaveThreeStartsAtMiddleC)
{
    EXPECT_NEAR(MeasuredPeriod(CTuneRenderer::Render(Parse("T60 ML O3 C"))), 44100.0 / 261.6256, 0.05);
    EXPECT_NEAR(MeasuredPeriod(CTuneRenderer::Render(Parse("T60 ML O2 C"))), 44100.0 / 130.8128, 0.1);
}

TEST(TuneRenderer, NormalNotesLeaveTheirLastEighthSilentAndRestsAreSilent)
{
    const std::vector<std::int16_t> samples = CTuneRenderer::Render(Parse("O3 A P4"));
    ASSERT_EQ(samples.size(), 44100U);
    const auto silent = [](std::int16_t aSample) { return aSample == 0; };
    // At the default tempo of 120 each quarter is 22050 samples, and 7/8 of that is 19293.75, so
    // sound may reach index 19293 and everything from 19294 on, the whole rest included, must be
    // zero.
    EXPECT_FALSE(std::all_of(samples.begin(), samples.begin() + 19294, silent));
    EXPECT_TRUE(std::all_of(samples.begin() + 19294, samples.end(), silent)); // 7/8 of 22050 sound
}

TEST(TuneRenderer, TheBassIsATriangleAndTheMixAsLongAsTheLongerVoice)
{
    const std::vector<std::int16_t> samples = CTuneRenderer::Render(Parse("O3 A"), Parse("T60 ML O1 A"));
    ASSERT_EQ(samples.size(), 44100U);
    // After the melody's end only the 110 Hz bass sounds: a triangle climbs in even steps.
    const std::size_t start = 30000;
    EXPECT_NEAR(MeasuredPeriod({samples.begin() + start, samples.end()}), 44100.0 / 110.0, 0.1);
    std::vector<std::int16_t> levels(samples.begin() + start, samples.end());
    std::sort(levels.begin(), levels.end());
    const auto distinct = std::unique(levels.begin(), levels.end()) - levels.begin();
    EXPECT_GT(distinct, 200); // a square would have two levels
}

TEST(TuneRenderer, AToneAtOrAboveHalfTheSampleRateIsSilent)
{
    // 30000 Hz lies above 22050 Hz, half of 44100; the 0.1 s length still gives 4410 samples, all
    // of them zero.
    const std::vector<std::int16_t> samples = CTuneRenderer::Render(CTune::Tone(30000, 0.1));
    ASSERT_EQ(samples.size(), 4410U);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t aSample) { return aSample == 0; }));
}

} // namespace
