#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/EKey.h"
#include "qbasic/IFileSystemExternal.h"
#include "qbasic/IGraphicsExternal.h"
#include "qbasic/IInputExternal.h"
#include "qbasic/IInterpreterLog.h"
#include "qbasic/ISoundExternal.h"
#include "qbasic/Interpreter/CArrayBudget.h"
#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CFramePool.h"
#include "qbasic/Interpreter/CStackFrame.h"
#include "qbasic/Interpreter/CVariableCollection.h"
#include "qbasic/Interpreter/IEvaluatorState.h"
#include "qbasic/Interpreter/CSubscripts.h"
#include "qbasic/Program/CProgram.h"
#include "qbasic/Program/Instructions/EExtensionCommand.h"
#include "qbasic/System/CFileSystem.h"
#include "qbasic/System/CGraphics.h"
#include "qbasic/System/CSound.h"
#include "qbasic/System/IErrorSink.h"
#include "qbasic/System/IVariableBytes.h"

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
}

// Runs a parsed program as a resumable machine. The host calls Step when a run starts and
// after each key it hands over with SetKey; Step runs the program's flat code (see
// Machine::CMachine) until the program ends, fails, reaches a breakpoint or waits for a key,
// and never blocks. Each frame keeps its place in its code and its operands, so the next Step
// continues exactly where the last one stopped; a FUNCTION called from the middle of an
// expression runs in a frame of its own while the caller's operands wait on the caller's.
//
// Run states after Step: waiting for a key (false, IsWaitingForKey()), failed (Error()),
// ended (true without an error), still running after its instruction budget (false,
// IsRunning()), stopped at a breakpoint (false, neither waiting nor running).
class CInterpreter final : public IEvaluatorState,
                           public System::IErrorSink,
                           public System::IVariableBytes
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
    // The budget the hosts give each Step (the game per frame, qbrun, the fuzz harnesses):
    // large enough that the game never spends it answering a key (its slowest key takes
    // under a tenth of it), so that it never shows half a screen, and small enough that a
    // program which never waits for a key lets the window answer several times a second.
    static constexpr std::int64_t HostInstructionBudget = 1'000'000;

    // Execution stops before the first instruction of this 0-based source line.
    void AddBreakpoint(std::int32_t aLine);
    // True when the program has ended or failed; false when it waits for a key, stopped at
    // a breakpoint or took aInstructionBudget jumps and calls and is still running: the next
    // Step goes on from there.
    bool Step(std::int64_t aInstructionBudget = Unbudgeted);
    // The last Step spent its instruction budget; the program neither waits nor ended.
    bool IsRunning() const { return mRunning; }

    const CVariableCollection& SharedVariables() const { return mSharedVariables; }
    // The variables of the procedure running now (the main code once the program ended).
    const CVariableCollection& CurrentVariables() const { return mStack.back()->Variables(); }
    bool IsWaitingForKey() const { return mWaitingForKey; }
    // Hands a key to the program; it replaces a key that was not yet consumed.
    void SetKey(EKey aKey);
    // The display text of a value, as the breakpoint log shows it: 5(%), 5(&), 0.5(!),
    // "text", ref to NAME, arrayref to NAME.
    std::string ShowValue(const Program::CValue& aValue) const;
    // The slot of a variable of the current procedure (or a shared one) for reading,
    // following a parameter's stored reference; null after reporting "Subscript out of
    // range.". Inline, with the rarer paths out of line: it runs for every variable that the
    // compiler could not resolve to a slot.
    Program::CValue* FindValue(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                               std::int32_t aRecordOffset)
    {
        CVariable& variable =
            (aName.Shared() ? mSharedVariables : CurrentFrame().Variables()).Variable(aName.Slot());
        if (variable.HoldsReference()) [[unlikely]]
        {
            return FindReferencedValue(aName, aSubscripts, aRecordOffset);
        }
        Program::CValue* slot = variable.GetOwnSlot(aSubscripts, aRecordOffset);
        if (slot == nullptr) [[unlikely]]
        {
            SetError("Subscript out of range.");
        }
        return slot;
    }
    // The slot an assignment to aName writes: FindValue's, or the caller's result slot for
    // the running FUNCTION's own name.
    Program::CValue* FindTarget(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                                std::int32_t aRecordOffset);
    // Runs an extension command with its arguments' values (EExtensionCommand lists them);
    // they reach the host. False after a run-time error (a malformed tune).
    bool ExtensionCommand(Program::EExtensionCommand aCommand, std::span<const Program::CValue> aArguments);
    // A reference to the whole array aName in the current frame (or the shared variables
    // when aName.Shared()).
    Program::CReference TakeArrayReference(const Program::CName& aName, const Program::CType& aType);
    // A reference to one slot of aName: subscripts (empty for a scalar), record leaf (0
    // otherwise), and the type of what is designated. aName and aType must belong to the
    // program (CReference borrows them).
    Program::CReference TakeReference(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                                      std::int32_t aRecordOffset, const Program::CType& aType);
    // The slot that holds the designated variable's value; null after an error. Valid until
    // frames are pushed or popped or an array is resized: a loop steps its variable in place.
    Program::CValue* VariableSlot(const Program::CReference& aReference) { return FindSlot(aReference); }
    // Stores aValue; writing the running FUNCTION's own name sets its result. False after an
    // error.
    bool WriteVariable(const Program::CReference& aTarget, const Program::CValue& aValue);
    // REDIM: new element counts per dimension. False after an error.
    bool ResizeArray(const Program::CName& aName, std::span<const std::int32_t> aNewDimensions);
    System::IFileSystem& FileSystem() override { return mFileSystem; }
    System::IGraphics& Graphics() { return mGraphics; }
    // Records a run-time error; the caller then returns false or null.
    void SetError(std::string_view aMessage) override;
    // Selects the variable DEF SEG designates; nullopt clears it.
    void SetDefSeg(std::optional<Program::CReference> aReference);
    // Writes bytes into the DEF SEG variable (BLOAD). False after an error.
    bool WriteData(CByteView aData);
    // Writes bytes into the designated variable's byte view (GET). False after an error.
    bool WriteData(CByteView aData, const Program::CReference& aReference);
    bool ReadData(const Program::CReference& aReference, std::int32_t aByteSize, CByteString& aData) override;
    // The bytes the designated variable occupies: the current length of a String, otherwise
    // its type's ByteSize; -1 after an error (a record that holds a STRING has no byte size).
    std::int32_t ValueSize(const Program::CReference& aTarget);

    // IEvaluatorState (SetError and FileSystem above); IErrorSink and IVariableBytes are
    // SetError and ReadData above, for the devices.
    bool GetKey(EKey& aKey) override;
    const CByteString& CommandLine() override { return mCommandLine; }

private:
    friend class Machine::CMachine;

    // The instruction that failed last.
    const Program::IInstruction& GetInstruction() const;

    CStackFrame& CurrentFrame() const { return *mStack.back(); }
    // The call that the frame at aStackFrame runs (see CStackFrame::mCall).
    std::uint64_t FrameCall(std::int32_t aStackFrame) const;
    // Reports "Out of memory." for the array that the budget refused, at its declaration.
    void ReportRefusedArray();
    void BreakpointHit(const Program::IInstruction& aInstruction);
    // A FUNCTION assigns its result by writing its own name.
    bool IsFunctionResult(const Program::CName& aName) const;
    // Where the running FUNCTION's result goes: the slot of its caller's frame.
    Program::CValue& CallerResult() const { return mStack[mStack.size() - 2]->mReturnValue; }
    // That slot as a variable of the FUNCTION's type, for the statements that use the
    // FUNCTION's name as their variable (FOR, MID$, GET, PUT): its initial value until the
    // FUNCTION sets it.
    Program::CValue& FunctionResultSlot();
    // The collection that holds aName's variable: the shared one or that of a frame.
    // Inline, as is FindSlot: a loop finds its variable through them on every step.
    CVariableCollection* Collection(const Program::CName& aName, std::int32_t aStackFrame) const
    {
        CVariableCollection* collection = nullptr;
        if (aName.Shared())
        {
            collection = const_cast<CVariableCollection*>(&mSharedVariables);
        }
        else if (aStackFrame >= 0 && static_cast<std::size_t>(aStackFrame) < mStack.size())
        {
            collection = &mStack[static_cast<std::size_t>(aStackFrame)]->Variables();
        }
        return collection != nullptr && aName.Slot() < collection->Size() ? collection : nullptr;
    }
    // Follows a by-reference or array parameter to the variable it designates, so that a
    // reference handed on never leads to another reference.
    Program::CReference Resolve(const Program::CReference& aReference) const;
    // The slot a reference designates; null after reporting "Subscript out of range.".
    // References are resolved when they are taken (TakeReference), so a stored reference
    // of a parameter has already been followed.
    Program::CValue* FindSlot(const Program::CReference& aReference)
    {
        if (IsFunctionResult(aReference.Name())) [[unlikely]]
        {
            return &FunctionResultSlot();
        }
        CVariableCollection* collection = Collection(aReference.Name(), aReference.StackFrame());
        Program::CValue* slot =
            collection == nullptr ? nullptr
                                  : collection->Variable(aReference.Name().Slot())
                                        .GetReference(aReference.Subscripts(), aReference.RecordOffset());
        if (slot == nullptr) [[unlikely]]
        {
            SetError("Subscript out of range.");
        }
        return slot;
    }
    // FindValue for a parameter bound to the caller's variable or array.
    Program::CValue* FindReferencedValue(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                                         std::int32_t aRecordOffset);
    // The variable and start slot of a reference for the byte view; null after an error.
    CVariable* FindDataStart(const Program::CReference& aReference, std::int32_t& aStartSlot);
    // The identifier of the variable a reference designates, as declared.
    std::string DeclaredIdentifier(const Program::CReference& aReference) const;

    Program::CProgramPtr mProgram;
    CEvaluator mEvaluator;
    System::CFileSystem mFileSystem;
    System::CGraphics mGraphics;
    System::CSound mSound;
    IInputExternal& mInputExternal;
    IInterpreterLog& mLog;
    // COMMAND$, in code page 437.
    CByteString mCommandLine;
    // The slots of every array of the run, shared variables and frames alike; declared
    // before them, so it outlives them all.
    CArrayBudget mArrayBudget;
    CVariableCollection mSharedVariables;
    // The call stack; the last frame is the current one. Never empty.
    std::vector<std::unique_ptr<CStackFrame>> mStack;
    // The frames of returned calls, kept per procedure for the next call: by procedure
    // index, null for a procedure declared without a body.
    std::vector<std::unique_ptr<CFramePool>> mFramePools;
    bool mWaitingForKey = false;
    // The last Step returned because it spent its instruction budget.
    bool mRunning = false;
    std::optional<EKey> mKey;
    bool mError = false;
    std::string mErrorMessage;
    // The array whose declaration the error names instead of an instruction; null = none.
    const Program::CVariableInfo* mRefusedArray = nullptr;
    std::optional<Program::CReference> mDefSegReference;
    // The call whose frame held the DEF SEG variable when it was selected (see
    // CStackFrame::mCall); a frame at the same depth later is another call's.
    std::uint64_t mDefSegCall = 0;
    // Calls started so far, which numbers each call.
    std::uint64_t mCallCount = 0;
    // Runs the program's code; made last, once the frames it starts from exist.
    std::unique_ptr<Machine::CMachine> mMachine;
};

} // namespace QBasic::Interpreter
