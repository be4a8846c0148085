// differential: runs generated programs through both ways of running a program, the
// instruction interpreters and flat code, in one process, and compares what each leaves.
//
//     differential [--first N] [--count K] [--shard I/S]
//
// Takes the programs of seeds N to N + K - 1 (tools/genprog; default 1 and 1000), or with
// --shard only those whose distance from N leaves I when divided by S, so that S processes
// share a range. Each program is parsed once and run by each model as qbrun runs it (see
// CModelRun); the end (with the run-time error's line and column), the variable dump and
// the screen must be the same. Prints every seed that differs and how, then a summary;
// the exit status is 1 when any differed, 64 for a bad command line.
#include "tests/fuzz/differential/CModelRun.h"
#include "tests/fuzz/harness/Harnesses.h"
#include "tools/genprog/CProgramGenerator.h"
#include "tools/genprog/CSeededChoices.h"
#include "tools/qbrun/CRunOptions.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <string_view>

namespace
{

using Differential::EModel;
using Differential::SOutcome;

// The keys qbrun hands each program: enough for the generated key waits, and the game's keys.
constexpr std::string_view Keys = "Enter,Left,Right,Up,Down,Escape,Delete,Enter*20,Left*10,Escape*10";

// A long run says how far it got this often, on standard error.
constexpr std::uint64_t ProgressEvery = 100'000;

struct SOptions
{
    std::uint64_t mFirst = 1;
    std::uint64_t mCount = 1000;
    std::uint64_t mShard = 0;
    std::uint64_t mShards = 1;
};

bool ReadNumber(std::string_view aText, std::uint64_t& aValue)
{
    const auto result = std::from_chars(aText.data(), aText.data() + aText.size(), aValue);
    return result.ec == std::errc() && result.ptr == aText.data() + aText.size();
}

bool ReadOptions(int aArgc, char** aArgv, SOptions& aOptions)
{
    if (aArgc % 2 == 0)
    {
        return false;
    }
    for (int index = 1; index + 1 < aArgc; index += 2)
    {
        const std::string_view option = aArgv[index];
        const std::string_view value = aArgv[index + 1];
        if (option == "--first" && ReadNumber(value, aOptions.mFirst))
        {
            continue;
        }
        if (option == "--count" && ReadNumber(value, aOptions.mCount))
        {
            continue;
        }
        const std::size_t slash = value.find('/');
        if (option != "--shard" || slash == std::string_view::npos ||
            !ReadNumber(value.substr(0, slash), aOptions.mShard) ||
            !ReadNumber(value.substr(slash + 1), aOptions.mShards))
        {
            return false;
        }
    }
    return aOptions.mShard < aOptions.mShards;
}

// The first line where two texts part, with its number.
std::string FirstDifference(const std::string& aOne, const std::string& aOther)
{
    std::size_t start = 0;
    for (std::int32_t line = 1;; ++line)
    {
        const std::size_t oneEnd = std::min(aOne.find('\n', start), aOne.size());
        const std::size_t otherEnd = std::min(aOther.find('\n', start), aOther.size());
        const std::string_view one = std::string_view(aOne).substr(start, oneEnd - start);
        const std::string_view other = std::string_view(aOther).substr(start, otherEnd - start);
        if (one != other || oneEnd >= aOne.size() || otherEnd >= aOther.size())
        {
            return "line " + std::to_string(line) + ": \"" + std::string(one) + "\" / \"" + std::string(other) +
                   "\"";
        }
        start = oneEnd + 1;
    }
}

// What differs between the instruction interpreters' outcome and flat code's.
std::string Difference(const SOutcome& aInstructions, const SOutcome& aFlat)
{
    std::string text;
    if (aInstructions.mEnd != aFlat.mEnd)
    {
        text += "\n  end: \"" + aInstructions.mEnd + "\" / \"" + aFlat.mEnd + "\"";
    }
    if (aInstructions.mVariables != aFlat.mVariables)
    {
        text += "\n  variables, " + FirstDifference(aInstructions.mVariables, aFlat.mVariables);
    }
    if (aInstructions.mScreen != aFlat.mScreen)
    {
        text += "\n  screen";
    }
    if (aInstructions.mPalette != aFlat.mPalette)
    {
        text += "\n  palette";
    }
    return text;
}

// "ended", "Waiting for a key", "Run-time error" and so on, for the summary's tally of ends.
std::string KindOfEnd(const std::string& aEnd)
{
    return aEnd.substr(0, std::min(aEnd.find(" on line"), aEnd.find(':')));
}

} // namespace

int main(int aArgc, char** aArgv)
{
    SOptions options;
    if (!ReadOptions(aArgc, aArgv, options))
    {
        std::cerr << "usage: differential [--first N] [--count K] [--shard I/S]\n";
        return 64;
    }
    const std::vector<QBasic::EKey> keys = QBRun::CRunOptions::ParseKeys(std::string(Keys));
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t programs = 0;
    std::uint64_t differing = 0;
    std::map<std::string, std::uint64_t> ends;
    for (std::uint64_t seed = options.mFirst + options.mShard; seed < options.mFirst + options.mCount;
         seed += options.mShards)
    {
        ++programs;
        GenProg::CSeededChoices choices(seed);
        auto program = Fuzz::Parse(GenProg::CProgramGenerator(choices).Generate());
        if (program == nullptr)
        {
            std::cout << "seed " << seed << " does not parse" << std::endl;
            ++differing;
            continue;
        }
        Differential::CModelRun run(std::move(program), keys);
        const SOutcome instructions = run.Run(EModel::Instructions);
        const SOutcome flat = run.Run(EModel::FlatCode);
        ++ends[KindOfEnd(instructions.mEnd)];
        if (instructions != flat)
        {
            std::cout << "seed " << seed << " differs (instructions / flat code):"
                      << Difference(instructions, flat) << std::endl;
            ++differing;
        }
        if (programs % ProgressEvery == 0)
        {
            std::cerr << programs << " programs, " << differing << " differ" << std::endl;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << programs << " programs from seed " << options.mFirst << " (shard " << options.mShard << "/"
              << options.mShards << "): " << differing << " differ; " << seconds << " s, "
              << static_cast<double>(programs) / seconds << " programs/s\n  ends:";
    for (const auto& [end, count] : ends)
    {
        std::cout << " " << end << " " << count << ";";
    }
    std::cout << std::endl;
    return differing == 0 ? 0 : 1;
}
