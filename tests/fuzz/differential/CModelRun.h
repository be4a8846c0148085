#pragma once

#include "qbasic/CQuietHost.h"
#include "qbasic/EKey.h"
#include "qbasic/Program/CProgram.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Differential
{

enum class EModel
{
    Instructions,
    FlatCode,
};

// What a run leaves that a user of qbrun can see: how it stopped (qbrun's last line of
// standard error, or "ended"), the variable dump of --dump-variables, and the screen with
// the palette it is shown through.
struct SOutcome
{
    std::string mEnd;
    std::string mVariables;
    std::vector<std::uint8_t> mScreen;
    std::array<std::optional<std::array<std::int32_t, 3>>, 256> mPalette;

    bool operator==(const SOutcome&) const = default;
};

// One run of a parsed program as qbrun runs it: RND seeded alike, Steps of the hosts'
// instruction budget, keys handed over one per key wait from a list, and files in memory,
// fresh for every run so that one run's saves cannot reach the next.
class CModelRun final
{
public:
    static constexpr std::uint32_t RandomSeed = 7;
    // qbrun goes on for as long as the program runs; a program that hangs must not stop the
    // comparison of the rest, so a run gives up after this many Steps of the hosts' budget.
    static constexpr std::int32_t MaxSteps = 1000;

    CModelRun(QBasic::Program::CProgramPtr aProgram, std::span<const QBasic::EKey> aKeys)
        : mProgram(std::move(aProgram)), mKeys(aKeys)
    {
    }

    SOutcome Run(EModel aModel);

private:
    QBasic::Program::CProgramPtr mProgram;
    std::span<const QBasic::EKey> mKeys;
    // Tunes and trace lines go nowhere.
    QBasic::CQuietHost mQuiet;
};

} // namespace Differential
