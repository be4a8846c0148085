// Every input the fuzzers ever found a fault with, kept in tests/fuzz/regressions/HARNESS/,
// replayed through its harness, so that a fixed fault stays fixed; and the program
// generator's own promises: deterministic, valid, and mostly free of run-time errors.
#include "qbasic/CCP437Encoder.h"
#include "qbasic/Parser/CParser.h"
#include "qbasic/Parser/EParseError.h"
#include "tests/fuzz/harness/CBudgetedRun.h"
#include "tests/fuzz/harness/CFuzzFiles.h"
#include "tests/fuzz/harness/Harnesses.h"
#include "tools/genprog/CProgramGenerator.h"
#include "tools/genprog/CSeededChoices.h"
#include "util/CMemoryStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>

namespace
{

using Harness = std::function<void(std::span<const std::uint8_t>)>;

const std::map<std::string, Harness>& HarnessesByName()
{
    static const std::map<std::string, Harness> harnesses = {
        {"ParseSource", Fuzz::ParseSource},           {"RunSource", Fuzz::RunSource},
        {"ReadFileContents", Fuzz::ReadFileContents}, {"LoadSave", Fuzz::LoadSave},
        {"RunGenerated", Fuzz::RunGenerated},
    };
    return harnesses;
}

TEST(FuzzReplay, EveryKeptInputPassesItsHarness)
{
    const std::filesystem::path root = BRINDLEMOOR_FUZZ_REGRESSIONS;
    for (const auto& folder : std::filesystem::directory_iterator(root))
    {
        if (!folder.is_directory())
        {
            continue;
        }
        const auto harness = HarnessesByName().find(folder.path().filename().string());
        ASSERT_NE(harness, HarnessesByName().end()) << "no harness is named " << folder.path();
        for (const auto& input : std::filesystem::directory_iterator(folder.path()))
        {
            std::ifstream file(input.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                                  std::istreambuf_iterator<char>());
            EXPECT_NO_THROW(harness->second(bytes)) << input.path();
        }
    }
}

// Each harness set up as it should be (its fixed programs and RPG.BAS parse, the game's
// data is found), over an empty input and a typical one.
TEST(FuzzReplay, EveryHarnessTakesAnEmptyAndATypicalInput)
{
    const std::string program = "DIM a(3)\nFOR i = 0 TO 3: a(i) = i: NEXT\nk$ = INKEY$\n";
    const std::vector<std::uint8_t> source(program.begin(), program.end());
    // A new warden sealed as a save: village (10, 6), level 1, 20 of 20 health.
    const std::vector<std::uint8_t> save = {1, 0, 0, 10, 0, 6, 0, 0, 0, 1, 0, 0, 0, 20, 0, 20, 0};
    const std::map<std::string, std::vector<std::uint8_t>> typical = {
        {"ParseSource", source},
        {"RunSource", source},
        {"ReadFileContents", {'4', '2', '\n', 0xFD, 0, 0}},
        {"LoadSave", save},
        {"RunGenerated", {7, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& [name, harness] : HarnessesByName())
    {
        EXPECT_NO_THROW(harness({})) << name;
        EXPECT_NO_THROW(harness(typical.at(name))) << name;
    }
}

std::string Generated(std::uint64_t aSeed)
{
    GenProg::CSeededChoices choices(aSeed);
    return GenProg::CProgramGenerator(choices).Generate();
}

TEST(ProgramGenerator, ASeedAlwaysGivesTheSameProgramAndSeedsDiffer)
{
    EXPECT_EQ(Generated(12), Generated(12));
    EXPECT_NE(Generated(12), Generated(13));
}

// Generated programs parse, and most run to their end without a run-time error: the
// generator keeps its numbers, subscripts and substrings in range, and its loops bounded.
TEST(ProgramGenerator, ProgramsParseAndMostlyRunToTheirEnd)
{
    constexpr int Programs = 300;
    int ended = 0;
    for (std::uint64_t seed = 1; seed <= Programs; ++seed)
    {
        const std::string source = Generated(seed);
        Util::CMemoryStream stream(source);
        const QBasic::CCP437Encoder encoder;
        QBasic::Parser::CParser parser(stream, encoder);
        parser.Parse();
        ASSERT_TRUE(parser.Success())
            << "seed " << seed << ": line " << parser.GetErrorLine() + 1 << ", char " << parser.GetErrorPos()
            << ": " << QBasic::Parser::ParseErrorName(parser.GetError()) << "\n"
            << source;
        Fuzz::CFuzzFiles files;
        Fuzz::CBudgetedRun run(parser.GetProgram(), files, "");
        const Fuzz::SRunLimits limits{1'000'000, 20, 500};
        const auto end = run.Run(limits, Fuzz::AllKeys());
        if (end == Fuzz::CBudgetedRun::EEnd::Ended)
        {
            ++ended;
        }
        else if (end == Fuzz::CBudgetedRun::EEnd::Failed)
        {
            std::cout << "seed " << seed << ": " << run.Failure() << "\n";
        }
    }
    EXPECT_GE(ended, Programs * 9 / 10);
}

} // namespace
