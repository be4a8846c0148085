/*
 * Drives the interpreter from one key wait to the next. Start and Press both end in Run, which
 * lets Step go on until the program stops or waits, then turns the result and the interpreter's
 * error flag into a state. The quiet host fills several of the interpreter's roles and the session
 * itself takes the sounds, so the music it plays is kept here. Shared variables are read by name
 * through the interpreter's table.
 */
#include "tests/game-program/CGameSession.h"

#include "util/Contracts.h"

namespace GameTests
{

CGameSession::CGameSession(QBasic::Program::CProgramPtr aProgram, QBasic::IFileSystemExternal& aFiles,
                           std::string aCommandLine)
    : mInterpreter(aFiles, mHost, mHost, *this, std::move(aProgram), mHost, std::move(aCommandLine))
{
}

CGameSession::EState CGameSession::Start()
{
    return Run();
}

CGameSession::EState CGameSession::Press(QBasic::EKey aKey)
{
    // Pressing after the run has ended or failed breaks this contract.
    Util::Require(mInterpreter.IsWaitingForKey(), "the program waits for a key");
    mInterpreter.SetKey(aKey);
    return Run();
}

CGameSession::EState CGameSession::Run()
{
    const bool stopped = mInterpreter.Step();
    // The error is checked first, so it outranks whatever Step returned.
    if (mInterpreter.Error())
    {
        return EState::Failed;
    }
    // The game sets no breakpoints, so a Step that did not stop waits for a key.
    return stopped ? EState::Ended : EState::WaitingForKey;
}

std::string CGameSession::Failure() const
{
    return "Run-time error on line " + std::to_string(mInterpreter.ErrorLine() + 1) + " char " +
           std::to_string(mInterpreter.ErrorPos()) + ": " + mInterpreter.ErrorMessage();
}

std::int32_t CGameSession::Number(const std::string& aName, std::size_t aIndex) const
{
    return Shared(aName, aIndex).IntegralValue();
}

std::string CGameSession::Text(const std::string& aName, std::size_t aIndex) const
{
    return Shared(aName, aIndex).StringValue();
}

const QBasic::Program::CValue& CGameSession::Shared(const std::string& aName, std::size_t aIndex) const
{
    const QBasic::Interpreter::CVariableCollection& shared = mInterpreter.SharedVariables();
    // Find gives a negative slot for a name the program never declared shared.
    const std::int32_t slot = shared.Table().Find(QBasic::Program::CIdentifier(aName));
    Util::Require(slot >= 0, "a shared variable of the game");
    const auto values = shared.Variable(slot).Values();
    // aIndex must lie within the variable's values, or the contract fails instead of reading past
    // them.
    Util::Require(aIndex < values.size(), "an element of the shared variable");
    return values[aIndex];
}

} // namespace GameTests
