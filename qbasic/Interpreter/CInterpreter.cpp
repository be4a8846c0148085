/*
 * Builds the run from its parts and provides the interpreter's small services. These are error
 * reporting with a source position, handing keys over between host and program, and passing
 * extension commands on to input and sound. Stepping and breakpoints are handed to the machine.
 */
#include "qbasic/Interpreter/CInterpreter.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/Machine/CMachine.h"
#include "qbasic/Program/Instructions/IInstruction.h"
#include "util/Contracts.h"

namespace QBasic::Interpreter
{

using Program::CValue;

CInterpreter::CInterpreter(IFileSystemExternal& aFileSystemExternal, IGraphicsExternal& aGraphicsExternal,
                           IInputExternal& aInputExternal, ISoundExternal& aSoundExternal,
                           Program::CProgramPtr aProgram, IInterpreterLog& aLog, std::string aCommandLine)
    : mProgram(std::move(aProgram)), mEvaluator(*this), mFileSystem(aFileSystemExternal, *this),
      mGraphics(aGraphicsExternal, *this, mBytes), mSound(aSoundExternal, *this),
      mInputExternal(aInputExternal), mCommandLine(CCP437Encoder().Encode(aCommandLine)),
      mSharedVariables(mProgram->SharedVariables(), &mArrayBudget),
      mVariables(mSharedVariables, mStack, *this), mBytes(mVariables, *this), mBreakpointLog(aLog, mVariables)
{
    // The main frame belongs to no pool; its arrays draw on the same budget as the shared
    // variables, so either of them can be the one refused.
    mMainFrame = std::make_unique<CStackFrame>(mProgram->MainProcedure(), nullptr, &mArrayBudget);
    // Pushed here, so GetInstruction and CurrentVariables, which read mStack.back(), always find a
    // frame.
    mStack.Push(mMainFrame.get());
    // The program fails before its first statement when its own arrays do not fit.
    if (mArrayBudget.Refused() != nullptr)
    {
        ReportRefusedArray();
    }
    mMachine = std::make_unique<Machine::CMachine>(*this, *mProgram);
}

CInterpreter::~CInterpreter() = default;

std::int32_t CInterpreter::ErrorLine() const
{
    // Once an array has been refused, its declaration's position takes the place of the current
    // instruction's.
    return mRefusedArray != nullptr ? mRefusedArray->Line() : GetInstruction().Line();
}

std::int32_t CInterpreter::ErrorPos() const
{
    return mRefusedArray != nullptr ? mRefusedArray->Pos() : GetInstruction().Pos();
}

void CInterpreter::ReportRefusedArray()
{
    mRefusedArray = mArrayBudget.Refused();
    // Cleared so the budget can refuse again later; the refused array is kept in mRefusedArray.
    mArrayBudget.ClearRefused();
    SetError("Out of memory.");
}

void CInterpreter::AddBreakpoint(std::int32_t aLine)
{
    mMachine->AddBreakpoint(aLine);
}

bool CInterpreter::Step(std::int64_t aBudget)
{
    // Cleared first, so a Step that ends, fails or waits does not carry over a spent budget from
    // an earlier Step.
    mRunning = false;
    return mMachine->Run(aBudget);
}

const Program::IInstruction& CInterpreter::GetInstruction() const
{
    const Program::IInstruction* instruction = mStack.back()->mInstruction;
    Util::Require(instruction != nullptr, "a current instruction");
    return *instruction;
}

bool CInterpreter::ExtensionCommand(Program::EExtensionCommand aCommand, std::span<const CValue> aArguments)
{
    switch (aCommand)
    {
    case Program::EExtensionCommand::KeyRate:
        Util::Require(aArguments.size() == 1 || aArguments.size() == 2, "QB.KEYRATE has one or two arguments");
        // With a single argument, aArguments.back() is aArguments[0], so QB.KEYRATE 5 passes 5 as
        // both values.
        mInputExternal.KeyRate(aArguments[0].IntegralValue(), aArguments.back().IntegralValue());
        return true;
    case Program::EExtensionCommand::KeyStop:
        mInputExternal.KeyStop();
        return true;
    case Program::EExtensionCommand::Play:
        Util::Require(aArguments.size() == 1, "QB.PLAY has one argument");
        return mSound.Play(aArguments[0].StringValue());
    case Program::EExtensionCommand::Music:
        Util::Require(aArguments.size() == 1 || aArguments.size() == 2, "QB.MUSIC has one or two arguments");
        // A missing second tune is passed as an empty string.
        return mSound.Music(aArguments[0].StringValue(),
                            aArguments.size() == 2 ? aArguments[1].StringValue() : "");
    case Program::EExtensionCommand::Sound:
        Util::Require(aArguments.size() == 2, "QB.SOUND has two arguments");
        return mSound.Sound(aArguments[0].IntegralValue(), aArguments[1].SingleValue());
    }
    // Reached only for an aCommand outside the cases above, since every case returns.
    Util::FailContract("a known extension command", std::source_location::current());
}

void CInterpreter::SetError(std::string_view aMessage)
{
    mError = true;
    // A later error replaces the message of an earlier one.
    mErrorMessage = aMessage;
}

bool CInterpreter::GetKey(EKey& aKey)
{
    if (!mKey)
    {
        // There is no key yet, so the wait is recorded for the host, and the caller repeats the
        // call after SetKey.
        mWaitingForKey = true;
        return false;
    }
    aKey = *mKey;
    // Each key is consumed once; the next GetKey waits again.
    mKey.reset();
    return true;
}

void CInterpreter::SetKey(EKey aKey)
{
    mWaitingForKey = false;
    mKey = aKey;
}

} // namespace QBasic::Interpreter
