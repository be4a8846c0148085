#pragma once

#include "qbasic/CQuietHost.h"
#include "qbasic/EKey.h"
#include "qbasic/IFileSystemExternal.h"
#include "qbasic/Interpreter/CInterpreter.h"

#include <cstdint>
#include <span>
#include <string>

namespace Fuzz
{

// How far one fuzzed run may go: Steps of a small budget of jumps and calls, as the game and
// qbrun run programs, and a number of keys handed over when the program waits for one.
struct SRunLimits
{
    // Small enough that a program looping for ever costs a fuzzer a few milliseconds.
    std::int64_t mJumpsPerStep = 2000;
    std::int32_t mSteps = 20;
    std::int32_t mKeys = 40;
};

// One run of a parsed program, the way the hosts drive it: Step with an
// budget of jumps and calls, a key whenever it waits, and on the way out what qbrun reports (the
// error's place, the variable dump). A broken contract escapes as an exception; a Step that
// stops neither waiting, running, ended nor failed is a finding. Palette, key rate, tunes and
// trace lines go nowhere.
class CBudgetedRun final
{
public:
    enum class EEnd
    {
        Ended,
        Failed,
        OutOfSteps,
        OutOfKeys,
    };

    CBudgetedRun(QBasic::Program::CProgramPtr aProgram, QBasic::IFileSystemExternal& aFiles,
                 const std::string& aCommandLine);

    // Keys are handed over in the order of aKeys, round and round.
    EEnd Run(const SRunLimits& aLimits, std::span<const QBasic::EKey> aKeys);
    // "Run-time error on line L char C: MESSAGE" after a failed run.
    std::string Failure() const;

private:
    EEnd Finish(EEnd aEnd);

    QBasic::CQuietHost mHost;
    QBasic::Interpreter::CInterpreter mInterpreter;
};

// The keys a game can hand a program, in the order the harnesses deal them.
std::span<const QBasic::EKey> AllKeys();

} // namespace Fuzz
