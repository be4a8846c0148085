/*
 * Drives one fuzzed run through the interpreter in bounded Steps, hands over keys round and round
 * at each key wait, and sorts out how the run stopped. Every way out of Run goes through Finish,
 * which runs qbrun's end-of-run reporting so that code is exercised too.
 */
#include "tests/fuzz/harness/CBudgetedRun.h"

#include "tests/fuzz/harness/CFuzzFinding.h"
#include "tools/qbrun/CVariableDump.h"

#include <array>
#include <sstream>

namespace Fuzz
{

// mHost is declared before mInterpreter, so it is built before the interpreter takes it for four
// of its roles.
CBudgetedRun::CBudgetedRun(QBasic::Program::CProgramPtr aProgram, QBasic::IFileSystemExternal& aFiles,
                           const std::string& aCommandLine)
    : mInterpreter(aFiles, mHost, mHost, mHost, std::move(aProgram), mHost, aCommandLine)
{
}

CBudgetedRun::EEnd CBudgetedRun::Run(const SRunLimits& aLimits, std::span<const QBasic::EKey> aKeys)
{
    std::int32_t keys = 0;
    for (std::int32_t step = 0; step < aLimits.mSteps; ++step)
    {
        const bool stopped = mInterpreter.Step(aLimits.mJumpsPerStep);
        // Checked before stopped, so a Step that both fails and stops counts as Failed.
        if (mInterpreter.Error())
        {
            return Finish(EEnd::Failed);
        }
        if (stopped)
        {
            return Finish(EEnd::Ended);
        }
        if (mInterpreter.IsRunning())
        {
            continue;
        }
        if (!mInterpreter.IsWaitingForKey())
        {
            throw CFuzzFinding("Step stopped without an end, an error, a key wait or a spent budget");
        }
        // Testing aKeys.empty() here keeps the modulo below from dividing by zero; keys counts the
        // keys handed over against mKeys.
        if (keys == aLimits.mKeys || aKeys.empty())
        {
            return Finish(EEnd::OutOfKeys);
        }
        mInterpreter.SetKey(aKeys[static_cast<std::size_t>(keys++) % aKeys.size()]);
    }
    return Finish(EEnd::OutOfSteps);
}

std::string CBudgetedRun::Failure() const
{
    return "Run-time error on line " + std::to_string(mInterpreter.ErrorLine() + 1) + " char " +
           std::to_string(mInterpreter.ErrorPos()) + ": " + mInterpreter.ErrorMessage();
}

CBudgetedRun::EEnd CBudgetedRun::Finish(EEnd aEnd)
{
    // What qbrun does with every run it stops: the error's place and the variable dump.
    if (aEnd == EEnd::Failed)
    {
        // Both results are thrown away: only the reporting code is run.
        Failure();
    }
    std::ostringstream dump;
    QBRun::CVariableDump::Write(dump, mInterpreter);
    return aEnd;
}

std::span<const QBasic::EKey> AllKeys()
{
    using QBasic::EKey;
    // Enter comes twice in each round of eight, and static storage keeps the returned span valid
    // after the call.
    static constexpr std::array Keys = {EKey::Enter, EKey::Right, EKey::Down,   EKey::Enter,
                                        EKey::Left,  EKey::Up,    EKey::Delete, EKey::Escape};
    return Keys;
}

} // namespace Fuzz
