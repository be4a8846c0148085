#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/EKey.h"
#include "qbasic/IFileSystemExternal.h"
#include "qbasic/IGraphicsExternal.h"
#include "qbasic/IInputExternal.h"
#include "qbasic/IInterpreterLog.h"
#include "qbasic/ISoundExternal.h"
#include "qbasic/Interpreter/CArrayBudget.h"
#include "qbasic/Interpreter/CBreakpointLog.h"
#include "qbasic/Interpreter/CByteTransfer.h"
#include "qbasic/Interpreter/CCallStack.h"
#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CStackFrame.h"
#include "qbasic/Interpreter/CVariableAddressing.h"
#include "qbasic/Interpreter/CVariableCollection.h"
#include "qbasic/Interpreter/IEvaluatorState.h"
#include "qbasic/Program/CProgram.h"
#include "qbasic/Program/Instructions/EExtensionCommand.h"
#include "qbasic/System/CFileSystem.h"
#include "qbasic/System/CGraphics.h"
#include "qbasic/System/CSound.h"
#include "qbasic/System/IErrorSink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QBasic::Interpreter
{

namespace Machine
{
class CMachine;
class CStatements;
} // namespace Machine

// Runs a parsed program as a resumable machine. The host calls Step when a run starts and
// after each key it hands over with SetKey; Step runs the program's flat code (see
// Machine::CMachine) until the program ends, fails, reaches a breakpoint or waits for a key,
// and never blocks. Each frame keeps its place in its code and its operands, so the next Step
// continues exactly where the last one stopped; a FUNCTION called from the middle of an
// expression runs in a frame of its own while the caller's operands wait on the caller's.
//
// Run states after Step: waiting for a key (false, IsWaitingForKey()), failed (Error()),
// ended (true without an error), still running after its budget (false,
// IsRunning()), stopped at a breakpoint (false, neither waiting nor running).
//
// The interpreter keeps the run's state, the keys and what the host reaches; finding
// variables (CVariableAddressing), their byte view (CByteTransfer) and the breakpoint log
// (CBreakpointLog) are classes of their own.
class CInterpreter final : public IEvaluatorState, public System::IErrorSink
{
public:
    // aCommandLine (UTF-8) is what COMMAND$ returns. Nothing runs until the first Step.
    CInterpreter(IFileSystemExternal& aFileSystemExternal, IGraphicsExternal& aGraphicsExternal,
                 IInputExternal& aInputExternal, ISoundExternal& aSoundExternal,
                 Program::CProgramPtr aProgram, IInterpreterLog& aLog, std::string aCommandLine);
    ~CInterpreter() override;

    CInterpreter(const CInterpreter&) = delete;
    CInterpreter& operator=(const CInterpreter&) = delete;

    bool Error() const { return mError; }
    const std::string& ErrorMessage() const { return mErrorMessage; }
    // The failing instruction's 0-based source line and 0-based column; for an array that
    // found no room, those of its DIM.
    std::int32_t ErrorLine() const;
    std::int32_t ErrorPos() const;

    // The 8-bit palette-index screen, row by row; valid as long as the interpreter.
    const std::uint8_t* ScreenData() const { return mGraphics.ScreenData(); }
    std::int32_t ScreenXSize() const { return mGraphics.ScreenXSize(); }
    std::int32_t ScreenYSize() const { return mGraphics.ScreenYSize(); }

    // No limit: Step returns only when the program ends, fails, waits or hits a breakpoint.
    static constexpr std::int64_t Unbudgeted = INT64_MAX;
    // The budget the hosts give each Step (the game per frame, qbrun, the fuzz harnesses),
    // in jumps taken and calls made, the only ways code repeats: large enough that the game
    // never spends it answering a key (along the recorded playthrough every key takes under
    // a hundredth of it), so that it never shows half a screen, and small enough that a
    // program which never waits for a key lets the window answer several times a second.
    static constexpr std::int64_t HostStepBudget = 1'000'000;

    // Execution stops before the first instruction of this 0-based source line.
    void AddBreakpoint(std::int32_t aLine);
    // The 0-based source line of the breakpoint the program stopped at last; -1 before any.
    std::int32_t BreakpointLine() const { return mBreakpointLog.LastLine(); }
    // True when the program has ended or failed; false when it waits for a key, stopped at
    // a breakpoint or took aBudget jumps and calls and is still running: the next Step goes
    // on from there.
    bool Step(std::int64_t aBudget = Unbudgeted);
    // The last Step spent its budget; the program neither waits nor ended.
    bool IsRunning() const { return mRunning; }

    const CVariableCollection& SharedVariables() const { return mSharedVariables; }
    // The variables of the procedure running now (the main code once the program ended).
    const CVariableCollection& CurrentVariables() const { return mStack.back()->Variables(); }
    bool IsWaitingForKey() const { return mWaitingForKey; }
    // Hands a key to the program; it replaces a key that was not yet consumed.
    void SetKey(EKey aKey);
    // The display text of a value, as the breakpoint log shows it (see CBreakpointLog).
    std::string ShowValue(const Program::CValue& aValue) const { return mBreakpointLog.ShowValue(aValue); }

    // Runs an extension command with its arguments' values (EExtensionCommand lists them);
    // they reach the host. False after a run-time error (a malformed tune).
    bool ExtensionCommand(Program::EExtensionCommand aCommand, std::span<const Program::CValue> aArguments);
    System::IFileSystem& FileSystem() override { return mFileSystem; }
    System::IGraphics& Graphics() { return mGraphics; }
    // Records a run-time error; the caller then returns false or null.
    void SetError(std::string_view aMessage) override;

    // IEvaluatorState (SetError and FileSystem above)
    bool GetKey(EKey& aKey) override;
    const CByteString& CommandLine() override { return mCommandLine; }

private:
    friend class Machine::CMachine;
    friend class Machine::CStatements;

    // The instruction that failed last.
    const Program::IInstruction& GetInstruction() const;
    // Reports "Out of memory." for the array that the budget refused, at its declaration.
    void ReportRefusedArray();

    Program::CProgramPtr mProgram;
    CEvaluator mEvaluator;
    System::CFileSystem mFileSystem;
    System::CGraphics mGraphics;
    System::CSound mSound;
    IInputExternal& mInputExternal;
    // COMMAND$, in code page 437.
    CByteString mCommandLine;
    // The slots of every array of the run, shared variables and frames alike; declared
    // before them, so it outlives them all.
    CArrayBudget mArrayBudget;
    CVariableCollection mSharedVariables;
    // The main code's frame, at the bottom of the call stack for the whole run.
    std::unique_ptr<CStackFrame> mMainFrame;
    // Never empty.
    CCallStack mStack;
    CVariableAddressing mVariables;
    CByteTransfer mBytes;
    CBreakpointLog mBreakpointLog;
    bool mWaitingForKey = false;
    // The last Step returned because it spent its budget.
    bool mRunning = false;
    std::optional<EKey> mKey;
    bool mError = false;
    std::string mErrorMessage;
    // The array whose declaration the error names instead of an instruction; null = none.
    const Program::CVariableInfo* mRefusedArray = nullptr;
    // Calls started so far, which numbers each call.
    std::uint64_t mCallCount = 0;
    // Runs the program's code; made last, once the frames it starts from exist.
    std::unique_ptr<Machine::CMachine> mMachine;
};

} // namespace QBasic::Interpreter
