/*
 * Runs a program's compiled procedures on one operand stack that all frames share, and hands the
 * evaluator, the variable lookup and CStatements whatever the flat code does not do itself. The
 * constructor compiles the main code and every procedure, each with its own pool of frames, and
 * points the main frame at the start of the main code. Run calls Execute, a dispatch loop that
 * keeps the top frame's code, program counter and stack pointer in locals. It reloads them on each
 * call and return, and writes them back into the frame whenever it leaves, so the next Run goes on
 * from there. Each exit is Ended, Failed, Spent, Waiting or Stopped, and a failure also records
 * the instruction that failed.
 */
#include "qbasic/Interpreter/Machine/CMachine.h"

#include "qbasic/Interpreter/CFramePool.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Interpreter/CSubscripts.h"
#include "qbasic/Interpreter/Machine/CCompiler.h"
#include "qbasic/Interpreter/Machine/CStatements.h"
#include "qbasic/Program/CNumberRules.h"
#include "qbasic/Program/CProcedureInfo.h"
#include "qbasic/Program/InitialValue.h"
#include "qbasic/Program/Limits.h"
#include "util/Contracts.h"

namespace QBasic::Interpreter::Machine
{

using Program::CNumberRules;
using Program::CValue;
using Program::EPrimitiveType;

namespace
{


// The numbers of a loop all have the loop variable's kind; a double holds any of them.
double LoopNumber(const CValue& aValue)
{
    // A SINGLE loop number is read as a float and every other kind through IntegralValue. Widening
    // both to double lets one comparison serve INTEGER, LONG and SINGLE loops without losing a
    // value.
    return aValue.Type() == EPrimitiveType::Single ? aValue.SingleValue() : aValue.IntegralValue();
}

// A FOR loop is over when its variable has passed the end in the direction of the step.
template <class TNumber> bool PastTheEnd(TNumber aValue, TNumber aEnd, TNumber aStep)
{
    // A zero step never finishes here; SetForStep refuses one before a loop starts. Example: with
    // STEP 1 and end 3, the value 4 is past the end; with STEP -1 and end 3, only a value below 3,
    // such as 2, is past it.
    return (aStep > 0 && aValue > aEnd) || (aStep < 0 && aValue < aEnd);
}

// aSlots is a FOR loop's run of scratch slots in its frame: slot 1 holds the end and slot 2 the
// step. Slot 0, the loop variable's reference, is read by ForTest and ForNext themselves.
bool LoopFinished(const CValue& aVariable, const CValue* aSlots)
{
    return PastTheEnd(LoopNumber(aVariable), LoopNumber(aSlots[1]), LoopNumber(aSlots[2]));
}

// Whether aLeft aComparison aRight holds, for an operation that compares with a constant.
bool Holds(std::uint8_t aComparison, std::int32_t aLeft, std::int32_t aRight)
{
    // order is -1, 0 or 1 as aLeft is below, equal to or above aRight.
    const int order = (aLeft > aRight) - (aLeft < aRight);
    // aComparison is a mask: bit 0 stands for less, bit 1 for equal and bit 2 for greater.
    // Example: the mask 0b011 with aLeft 2 and aRight 5 gives order -1 and so bit 0, which is set,
    // so the comparison holds.
    return ((aComparison >> (order + 1)) & 1) != 0;
}

// The subscripts of a variable operation: the top aCount operands under aTop, as numbers.
std::span<const std::int32_t> Subscripts(const CValue* aTop, std::int32_t aCount, CSubscripts& aNumbers)
{
    // The first subscript is the deepest of the aCount operands and the last one is the top: index
    // 0 reads aTop[-aCount] and index aCount - 1 reads aTop[-1]. The operands stay on the stack,
    // and each caller pops them after its lookup.
    aNumbers.mCount = static_cast<std::size_t>(aCount);
    for (std::int32_t index = 0; index < aCount; ++index)
    {
        aNumbers.mValues[static_cast<std::size_t>(index)] = aTop[index - aCount].RawNumber();
    }
    return aNumbers.Values();
}

bool IsZero(const CValue& aValue)
{
    // Used by SetForStep. A SINGLE is compared as a float, so -0.0 also counts as zero.
    return aValue.Type() == EPrimitiveType::Single ? aValue.SingleValue() == 0.0f : aValue.IntegralValue() == 0;
}

} // namespace

// All compiling happens here, before the first Run: the main code goes into mMain, and each
// procedure gets its own compiled code and a frame pool that draws on the interpreter's array
// budget.
CMachine::CMachine(CInterpreter& aCore, const Program::CProgram& aProgram)
    : mCore(aCore), mMain(std::make_unique<CCompiledProcedure>(CCompiler::Compile(aProgram, aProgram.MainProcedure())))
{
    for (std::int32_t index = 0; index < aProgram.ProcedureCount(); ++index)
    {
        const Program::CProcedure* procedure = aProgram.Procedure(index);
        if (procedure == nullptr)
        {
            // The empty entry keeps each later procedure at its program index, which is the index
            // a call operation carries. Call finds this entry's null frame pool and reports the
            // subprogram as not defined.
            mProcedures.emplace_back();
            continue;
        }
        mProcedures.push_back({std::make_unique<CCompiledProcedure>(CCompiler::Compile(aProgram, *procedure)),
                               std::make_unique<CFramePool>(*procedure, &mCore.mArrayBudget)});
    }
    // The interpreter's call stack already holds the main frame. It is pointed at the start of the
    // main code, so the first Execute begins there.
    CStackFrame& main = *mCore.mStack.front();
    main.mCode = mMain.get();
    main.mResume = mMain->Code();
    Grow(nullptr, mMain->MaxOperands());
}

CMachine::~CMachine() = default;

void CMachine::AddBreakpoint(std::int32_t aLine)
{
    // Marks every instruction on source line aLine, in one compiled procedure. A source line may
    // hold several instructions, and each of them gets a breakpoint.
    const auto mark = [aLine](CCompiledProcedure& aCode)
    {
        const auto& instructions = aCode.Procedure().Instructions();
        for (std::size_t index = 0; index < instructions.size(); ++index)
        {
            if (instructions[index]->Line() == aLine)
            {
                aCode.SetBreakpoint(static_cast<std::int32_t>(index));
            }
        }
    };
    mark(*mMain);
    for (const SProcedure& procedure : mProcedures)
    {
        // Entries for procedures without a body have no code to mark.
        if (procedure.mCode != nullptr)
        {
            mark(*procedure.mCode);
        }
    }
}

// Returns true when the program is done, whether it ended or failed. Returns false when Run should
// be called again: after the budget is spent, while a key is awaited, or at a breakpoint.
bool CMachine::Run(std::int64_t aBudget)
{
    // An error left from an earlier run ends this one before any operation runs.
    if (mCore.mError)
    {
        return true;
    }
    switch (Execute(aBudget))
    {
    case EExit::Ended:
    case EExit::Failed:
        return true;
    case EExit::Spent:
        // Only a spent budget sets mRunning here; a wait or a stop leaves it as it is.
        mCore.mRunning = true;
        return false;
    case EExit::Waiting:
    case EExit::Stopped:
        break;
    }
    return false;
}

// Inline in the dispatch loop, as is Return: every call and return of the run goes through them.
[[gnu::always_inline]] inline CStackFrame* CMachine::Call(CValue* aArguments, std::int32_t aProcedure,
                                                          std::int32_t aCount)
{
    // aProcedure is the program's procedure index, the same index by which the constructor filled
    // mProcedures.
    const SProcedure& procedure = mProcedures[static_cast<std::size_t>(aProcedure)];
    if (procedure.mFrames == nullptr) [[unlikely]]
    {
        // DECLAREd, but the program has no SUB or FUNCTION block for it.
        mCore.SetError("Subprogram not defined.");
        return nullptr;
    }
    // Frames come from the procedure's pool. Return gives them back, and so does the refused push
    // just below.
    CStackFrame* frame = procedure.mFrames->Take();
    if (frame == nullptr) [[unlikely]]
    {
        // The new frame's own arrays do not fit.
        mCore.ReportRefusedArray();
        return nullptr;
    }
    // When the call stack is full, the frame goes straight back to its pool before the error is
    // set.
    if (!mCore.mStack.Push(frame)) [[unlikely]]
    {
        procedure.mFrames->Give(frame);
        mCore.SetError("Out of stack space.");
        return nullptr;
    }
    // Each call takes the next number of the interpreter's call count.
    frame->mCall = ++mCore.mCallCount;
    // Bind must read the arguments before the result slot overwrites the first of them.
    // ReferredSlot is handed over to resolve by-reference parameters. A parameter whose bound slot
    // stays null is found through FindParameter on each access by the parameter operations.
    frame->Bind(std::span(aArguments, static_cast<std::size_t>(aCount)),
                [this](const CVariable& aParameter) { return ReferredSlot(aParameter); });
    // The callee's result slot and operands take the arguments' place (the caller keeps a
    // spare slot above its operands, for a call without arguments).
    const CCompiledProcedure& code = *procedure.mCode;
    frame->mCode = &code;
    frame->mResume = code.Code();
    frame->mBase = aArguments;
    // The callee's operands start one slot above its result slot, mBase. Reserve makes room above
    // that for the callee's deepest point.
    frame->mTop = aArguments + 1;
    *aArguments = code.InitialResult();
    Reserve(aArguments + 1, code.MaxOperands());
    return frame;
}

// Returns the slot that a by-reference parameter can keep for the whole call, or null when it must
// be looked up on each access. Null comes back for a by-value parameter, an array element, the
// running FUNCTION's result, an array, a variable that itself holds a reference, and a leaf range
// that runs past the variable.
CValue* CMachine::ReferredSlot(const CVariable& aParameter)
{
    const CValue& bound = aParameter.Values().front();
    if (bound.Type() != EPrimitiveType::Reference)
    {
        return nullptr;
    }
    // References are resolved when taken: the target holds its own values, unless it is the
    // running FUNCTION's result, whose slot depends on the frame that reads it.
    const Program::CReference& target = bound.Reference();
    if (!target.Subscripts().empty() || target.Name().IsFunctionResult())
    {
        return nullptr;
    }
    // A scalar or record keeps its slots for as long as its frame lives, which is longer than
    // the call; the parameter's leaves must lie inside it, as a lookup would check.
    CVariable* variable = mCore.mVariables.FindVariable(target);
    // Example: a parameter of TypeSize 2 bound at record offset 3 of a variable of TypeSize 4
    // needs 3 + 2 = 5, more than 4, so it is looked up on each access instead.
    if (variable == nullptr || !variable->Dimensions().empty() || variable->HoldsReference() ||
        target.RecordOffset() + aParameter.TypeSize() > variable->TypeSize())
    {
        return nullptr;
    }
    return &variable->Own(target.RecordOffset());
}

// The general lookup of a parameter: by the unit's name and record offset, with no subscripts. It
// gives null when nothing is found.
const CValue* CMachine::FindParameter(const Program::CVariableUnit& aUnit)
{
    return mCore.mVariables.FindValue(aUnit.Name(), {}, aUnit.RecordOffset());
}

// Pops the running frame and gives it back to the pool it came from. It then hands back the
// caller's frame, whose saved resume point and top QB_ENTER loads.
[[gnu::always_inline]] inline CStackFrame* CMachine::Return()
{
    // A FUNCTION's result is where the arguments were, which the caller counts among its
    // operands already (see CallFunction).
    CCallStack& stack = mCore.mStack;
    CStackFrame& frame = *stack.back();
    stack.Pop();
    frame.Pool()->Give(&frame);
    return stack.back();
}

// aNext is the operation after the failing one, as pc is once an operation has been fetched, so
// the saved resume point is the failing operation itself. Without a message, no error is set here.
CMachine::EExit CMachine::Fail(CStackFrame& aFrame, const SOperation* aNext, CValue* aTop,
                               const char* aMessage)
{
    if (aMessage != nullptr)
    {
        mCore.SetError(aMessage);
    }
    Save(aFrame, aNext - 1, aTop);
    const CCompiledProcedure& code = *aFrame.mCode;
    // The saved resume point's offset in the code maps back to the instruction it belongs to, and
    // the frame keeps that instruction as the one that failed.
    const auto offset = static_cast<std::int32_t>(aFrame.mResume - code.Code());
    aFrame.mInstruction =
        code.Procedure().Instructions()[static_cast<std::size_t>(code.InstructionAt(offset))].get();
    return EExit::Failed;
}

// Stores the registers and passes aExit on. aResume is the operation that the next Run starts
// with.
CMachine::EExit CMachine::Leave(CStackFrame& aFrame, const SOperation* aResume, CValue* aTop, EExit aExit)
{
    Save(aFrame, aResume, aTop);
    return aExit;
}

void CMachine::Save(CStackFrame& aFrame, const SOperation* aResume, CValue* aTop)
{
    aFrame.mResume = aResume;
    aFrame.mTop = aTop;
}

// Enlarges the operand stack so that aCount operands fit above aFrom, or above the start when
// aFrom is null, with one slot to spare. The stack at least doubles, so growth stays rare.
// Example: with 16 slots, aFrom at offset 10 and aCount 20, 31 slots are needed and the stack
// becomes 32.
void CMachine::Grow(const CValue* aFrom, std::int32_t aCount)
{
    CValue* const old = mOperands.data();
    const std::size_t needed = static_cast<std::size_t>((aFrom == nullptr ? 0 : aFrom - old) + aCount + 1);
    mOperands.resize(std::max(needed, mOperands.size() * 2));
    CValue* const moved = mOperands.data();
    // The resize may move every value, so each frame's base and top move to the same offsets in
    // the new storage. A frame that has no base or top yet is placed at the start.
    for (CStackFrame* frame : mCore.mStack)
    {
        frame->mBase = moved + (frame->mBase == nullptr ? 0 : frame->mBase - old);
        frame->mTop = moved + (frame->mTop == nullptr ? 0 : frame->mTop - old);
    }
    mOperandsEnd = moved + mOperands.size();
}

// The handler table takes the addresses of labels, an extension GCC and Clang share.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
CMachine::EExit CMachine::Execute(std::int64_t aBudget)
{
    // The registers of the frame on top of the call stack, loaded by QB_ENTER when a call or
    // a return changes the frame, and saved back into the frame (Save) when the run stops.
    // They are plain locals, never captured or passed by reference, so that they stay in
    // machine registers: an operation that reaches memory for its stack pointer costs twice.
    CStackFrame* frame = nullptr;
    // code is the running procedure, operations is its first operation (jump targets are offsets
    // from it), and pc is the next operation to run.
    const CCompiledProcedure* code = nullptr;
    const SOperation* operations = nullptr;
    const SOperation* pc = nullptr;
    // The next free operand; sp[-1] is the top, the left operand of a binary operation.
    CValue* sp = nullptr;
    // Shared variables are reached through one reference for the whole run, while the locals
    // change with the frame.
    CVariableCollection& shared = mCore.mSharedVariables;
    CEvaluator& evaluator = mCore.mEvaluator;
    // The budget counts taken jumps and calls, and Execute leaves with Spent once it falls below
    // zero.
    std::int64_t budget = aBudget;

// Loads the registers from a frame: on entry, after a call and after a return, each time the
// running frame changes.
#define QB_ENTER(aFrame)                                                                                     \
    frame = aFrame;                                                                                          \
    code = frame->mCode;                                                                                     \
    operations = code->Code();                                                                               \
    pc = frame->mResume;                                                                                     \
    sp = frame->mTop;

// The running frame's variables: found from the frame where they are used, which costs an
// addition there, rather than held in one more register that every operation would carry.
#define QB_LOCALS frame->Variables()

// The slot of the whole INTEGER or LONG parameter in slot E, read through the variable unit
// aUnit when it must be found on each access: declares bound.
#define QB_WHOLE_PARAMETER(aUnit)                                                                            \
    const CValue* bound = frame->mParameterSlots[op->mE];                                                    \
    if (bound == nullptr) [[unlikely]]                                                                       \
    {                                                                                                        \
        bound = FindParameter(code->Variable(aUnit));                                                        \
        if (bound == nullptr)                                                                                \
        {                                                                                                    \
            return Fail(*frame, pc, sp);                                                                     \
        }                                                                                                    \
    }

// Goes on at the operation's target A, and stops when the budget is spent: every loop of the
// program takes a jump, so no program runs past its budget.
#define QB_JUMP                                                                                              \
    pc = operations + op->mA;                                                                                \
    if (--budget < 0) [[unlikely]]                                                                           \
    {                                                                                                        \
        return Leave(*frame, pc, sp, EExit::Spent);                                                          \
    }

    // Each operation's handler ends by jumping straight to the next one's (QB_NEXT) through this
    // table: one indirect jump per handler, which the processor learns to predict from that
    // handler's own history, instead of one shared jump back at the top of the loop. The
    // switch reaches the same handlers for the paths that leave with a break.
    // Built from the opcode table, so it holds every opcode's handler in the enum's order.
#define QB_HANDLER(aOpcode, aLayout, aPops, aPushes) &&Run##aOpcode,
    // Taking each label's address needs every label to exist, so an opcode with no QB_CASE below
    // stops the build.
    const void* const handlers[] = {QB_OPCODE_TABLE(QB_HANDLER)};
#undef QB_HANDLER
// Each handler is both a switch case, reached on the first pass through the loop, and a label that
// the table jumps to after that.
#define QB_CASE(aOpcode)                                                                                     \
    case EOpcode::aOpcode:                                                                                   \
    Run##aOpcode:
// A jump through the table runs no destructor: a handler ends the scope of every value it
// made before it goes on (Clang refuses the jump otherwise).
#define QB_NEXT                                                                                              \
    op = pc++;                                                                                               \
    goto* handlers[static_cast<std::size_t>(op->mOpcode)]

    // Starts from the frame on top of the call stack, at the place its last exit saved.
    QB_ENTER(mCore.mStack.back())
    const SOperation* op = nullptr;
    // Every handler below ends with QB_NEXT or a return, so this fetch and switch run once per
    // Execute, for its first operation only.
    while (true)
    {
        op = pc++;
        switch (op->mOpcode)
        {
        QB_CASE(Nop)
            QB_NEXT;
        QB_CASE(PushConstant)
            *sp++ = code->Constant(op->mA);
            QB_NEXT;
        // A names the frame's compiled variable and B the slot within it, a record's leaf offset.
        // The whole value is copied, strings included.
        QB_CASE(LoadLocal)
            *sp++ = QB_LOCALS.Compiled(op->mA).Own(op->mB);
            QB_NEXT;
        QB_CASE(LoadShared)
            *sp++ = shared.Compiled(op->mA).Own(op->mB);
            QB_NEXT;
        // For a slot the compiler knows holds a number, CopyNumber is used instead of a full
        // assignment.
        QB_CASE(LoadLocalNumber)
            (sp++)->CopyNumber(QB_LOCALS.Compiled(op->mA).Own(op->mB));
            QB_NEXT;
        QB_CASE(LoadSharedNumber)
            (sp++)->CopyNumber(shared.Compiled(op->mA).Own(op->mB));
            QB_NEXT;
        // B is the parameter's index among the frame's parameter slots and C the leaf within it.
        // With no bound slot, the parameter is found through its variable unit A on each access.
        QB_CASE(LoadParameter)
        {
            if (const CValue* bound = frame->mParameterSlots[static_cast<std::size_t>(op->mB)]) [[likely]]
            {
                *sp++ = bound[op->mC];
                QB_NEXT;
            }
            const CValue* slot = FindParameter(code->Variable(op->mA));
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            *sp++ = *slot;
            QB_NEXT;
        }
        // A names the array and C counts the subscripts on the stack; B goes to the lookup with
        // them. A single subscript takes the shorter element path.
        QB_CASE(LoadLocalElement)
        QB_CASE(LoadSharedElement)
        {
            CVariable& array =
                (op->mOpcode == EOpcode::LoadLocalElement ? QB_LOCALS : shared).Compiled(op->mA);
            CSubscripts numbers;
            const CValue* slot = op->mC == 1
                                     ? array.GetOwnElement(sp[-1].RawNumber(), op->mB)
                                     : array.GetOwnSlot(Subscripts(sp, op->mC, numbers), op->mB);
            if (slot == nullptr)
            {
                // The subscripts stay on the stack, so the saved top is the one the operation
                // started with.
                return Fail(*frame, pc, sp, CVariableAddressing::SubscriptOutOfRange);
            }
            // The subscripts give way to the element's value.
            sp -= op->mC;
            *sp++ = *slot;
            QB_NEXT;
        }
        // The general load: the variable is found by name on every run, with C subscripts taken
        // from the stack. A failed lookup fails the instruction.
        QB_CASE(LoadVariable)
        {
            const Program::CVariableUnit& unit = code->Variable(op->mA);
            CSubscripts numbers;
            const CValue* slot =
                mCore.mVariables.FindValue(unit.Name(), Subscripts(sp, op->mC, numbers), unit.RecordOffset());
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            sp -= op->mC;
            *sp++ = *slot;
            QB_NEXT;
        }
        // Pushes a reference to the variable in place of its C subscripts, the form in which a
        // by-reference argument is handed over.
        QB_CASE(LoadReference)
        {
            const Program::CVariableUnit& unit = code->Variable(op->mA);
            CSubscripts numbers;
            const Program::CReference reference =
                mCore.mVariables.TakeReference(unit.Name(), Subscripts(sp, op->mC, numbers),
                                               unit.RecordOffset(), unit.TargetType());
            sp -= op->mC;
            *sp++ = CValue::Reference(reference);
            QB_NEXT;
        }
        // Pushes a reference to a whole array, found by the unit's name and type.
        QB_CASE(LoadArray)
        {
            const Program::CVariableUnit& unit = code->Variable(op->mA);
            *sp++ = CValue::ArrayReference(mCore.mVariables.TakeArrayReference(unit.Name(), unit.Type()));
            QB_NEXT;
        }
        // The value is moved rather than copied. The operand slot it leaves lies above the top and
        // is written again before it is read.
        QB_CASE(StoreLocal)
            QB_LOCALS.Compiled(op->mA).Own(op->mB) = std::move(*--sp);
            QB_NEXT;
        QB_CASE(StoreShared)
            shared.Compiled(op->mA).Own(op->mB) = std::move(*--sp);
            QB_NEXT;
        QB_CASE(StoreLocalNumber)
            QB_LOCALS.Compiled(op->mA).Own(op->mB).CopyNumber(*--sp);
            QB_NEXT;
        QB_CASE(StoreSharedNumber)
            shared.Compiled(op->mA).Own(op->mB).CopyNumber(*--sp);
            QB_NEXT;
        // The value is on top, with its C subscripts under it. It is popped first, so that
        // Subscripts reads the subscripts right under the new top.
        QB_CASE(StoreLocalElement)
        QB_CASE(StoreSharedElement)
        {
            CVariable& array =
                (op->mOpcode == EOpcode::StoreLocalElement ? QB_LOCALS : shared).Compiled(op->mA);
            CValue& value = *--sp;
            CSubscripts numbers;
            CValue* slot = op->mC == 1 ? array.GetOwnElement(sp[-1].RawNumber(), op->mB)
                                       : array.GetOwnSlot(Subscripts(sp, op->mC, numbers), op->mB);
            if (slot == nullptr)
            {
                // The value is counted back on, so the saved top is the one the operation started
                // with.
                ++sp;
                return Fail(*frame, pc, sp, CVariableAddressing::SubscriptOutOfRange);
            }
            *slot = std::move(value);
            // Only the subscripts remain to pop, since the value was popped above.
            sp -= op->mC;
            QB_NEXT;
        }
        // A bound slot takes the value directly: the parameter's own value, or the caller's
        // variable when the parameter refers to one. Otherwise the target is found by name on each
        // store.
        QB_CASE(StoreParameter)
        {
            if (CValue* bound = frame->mParameterSlots[static_cast<std::size_t>(op->mB)]) [[likely]]
            {
                bound[op->mC] = std::move(*--sp);
                QB_NEXT;
            }
            const Program::CVariableUnit& unit = code->Variable(op->mA);
            CValue* slot = mCore.mVariables.FindTarget(unit.Name(), {}, unit.RecordOffset());
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            *slot = std::move(*--sp);
            QB_NEXT;
        }
        // mBase is the FUNCTION's result slot, where the caller's arguments began, and the caller
        // finds the result there after Return.
        QB_CASE(StoreResult)
            *frame->mBase = std::move(*--sp);
            QB_NEXT;
        QB_CASE(StoreResultNumber)
            frame->mBase->CopyNumber(*--sp);
            QB_NEXT;
        // sp is lowered and raised again around the lookup, so that Subscripts reads the C
        // subscripts under the value while the value itself stays in its slot.
        QB_CASE(StoreVariable)
        {
            const Program::CVariableUnit& unit = code->Variable(op->mA);
            CValue& value = sp[-1];
            --sp;
            CSubscripts numbers;
            CValue* slot =
                mCore.mVariables.FindTarget(unit.Name(), Subscripts(sp, op->mC, numbers),
                                            unit.RecordOffset());
            ++sp;
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            *slot = std::move(value);
            // Pops the value and its subscripts.
            sp -= 1 + op->mC;
            QB_NEXT;
        }
        // Appends the top string to a local string in place and pops it. The length limit is
        // checked first, so on failure the variable is unchanged.
        QB_CASE(AppendLocal)
        {
            CValue& text = QB_LOCALS.Compiled(op->mA).Own(op->mB);
            const CByteString& tail = sp[-1].StringValue();
            if (!Program::Limits::FitsString(text.StringValue().size() + tail.size()))
            {
                return Fail(*frame, pc, sp, Program::Limits::OutOfStringSpace);
            }
            text.Append(tail);
            --sp;
            QB_NEXT;
        }

// An INTEGER or LONG result, checked against its range, stored into the number `result`.
#define QB_CHECKED(aKind, aValue)                                                                            \
    {                                                                                                        \
        const std::int64_t value = (aValue);                                                                 \
        if (!CNumberRules::Fits##aKind(value))                                                               \
        {                                                                                                    \
            return Fail(*frame, pc, sp, CNumberRules::aKind##Overflow);                                      \
        }                                                                                                    \
        result.ReplaceNumber(EPrimitiveType::aKind, static_cast<std::int32_t>(value));                       \
    }
// A local set from locals, or from a local and the constant C, checked against its kind's range.
#define QB_LOCAL_ARITHMETIC(aKind, aLeft, aSign, aRight)                                                     \
    {                                                                                                        \
        CValue& result = QB_LOCALS.Compiled(op->mA).Own(0);                                                  \
        QB_CHECKED(aKind, std::int64_t{aLeft} aSign std::int64_t{aRight})                                    \
        QB_NEXT;                                                                                             \
    }
// Leaf 0 is the whole variable; these fused operations work only on whole INTEGER or LONG locals.
#define QB_LOCAL(aSlot) QB_LOCALS.Compiled(aSlot).Own(0).RawNumber()
        // A is the local that is set, B the left operand and C the right, so subtraction computes
        // B - C. The result is taken in 64 bits and then checked, so 30000 + 30000 on INTEGER
        // fails with an overflow instead of wrapping.
        QB_CASE(AddLocalsInteger)
            QB_LOCAL_ARITHMETIC(Integer, QB_LOCAL(op->mB), +, QB_LOCAL(op->mC))
        QB_CASE(SubtractLocalsInteger)
            QB_LOCAL_ARITHMETIC(Integer, QB_LOCAL(op->mB), -, QB_LOCAL(op->mC))
        QB_CASE(AddLocalsLong)
            QB_LOCAL_ARITHMETIC(Long, QB_LOCAL(op->mB), +, QB_LOCAL(op->mC))
        QB_CASE(SubtractLocalsLong)
            QB_LOCAL_ARITHMETIC(Long, QB_LOCAL(op->mB), -, QB_LOCAL(op->mC))
        QB_CASE(StepLocalInteger)
            QB_LOCAL_ARITHMETIC(Integer, QB_LOCAL(op->mB), +, op->mC)
        QB_CASE(StepLocalLong)
            QB_LOCAL_ARITHMETIC(Long, QB_LOCAL(op->mB), +, op->mC)
#undef QB_LOCAL
#undef QB_LOCAL_ARITHMETIC
// A local or parameter plus the constant C, pushed, checked against its kind's range.
#define QB_PUSH_PLUS(aKind, aNumber)                                                                         \
    {                                                                                                        \
        const std::int64_t value = std::int64_t{aNumber} + std::int64_t{op->mC};                             \
        if (!CNumberRules::Fits##aKind(value))                                                               \
        {                                                                                                    \
            return Fail(*frame, pc, sp, CNumberRules::aKind##Overflow);                                      \
        }                                                                                                    \
        (sp++)->SetNumber(EPrimitiveType::aKind, static_cast<std::int32_t>(value));                          \
        QB_NEXT;                                                                                             \
    }
        QB_CASE(LocalPlusInteger)
            QB_PUSH_PLUS(Integer, QB_LOCALS.Compiled(op->mA).Own(0).RawNumber())
        QB_CASE(LocalPlusLong)
            QB_PUSH_PLUS(Long, QB_LOCALS.Compiled(op->mA).Own(0).RawNumber())
        QB_CASE(ParameterPlusInteger)
        {
            // E picks the parameter's slot, and A is the variable unit by which it is found when
            // it has none. The parameter's value plus C is pushed.
            QB_WHOLE_PARAMETER(op->mA)
            QB_PUSH_PLUS(Integer, bound->RawNumber())
        }
        QB_CASE(ParameterPlusLong)
        {
            QB_WHOLE_PARAMETER(op->mA)
            QB_PUSH_PLUS(Long, bound->RawNumber())
        }
#undef QB_PUSH_PLUS

        // C is the operand's depth, 0 for the top. The right operand of a binary operation lies
        // under the left one, so converting it uses depth 1. Widening to LONG never fails.
        QB_CASE(IntegerToLong)
            sp[-1 - op->mC].ReplaceNumber(EPrimitiveType::Long, sp[-1 - op->mC].RawNumber());
            QB_NEXT;
        // Converting to SINGLE never fails; a LONG with more digits than a float holds is rounded.
        QB_CASE(IntegerToSingle)
        QB_CASE(LongToSingle)
        {
            CValue& value = sp[-1 - op->mC];
            value.ReplaceSingle(static_cast<float>(value.RawNumber()));
            QB_NEXT;
        }
        // A value outside INTEGER's range fails here instead of being cut down.
        QB_CASE(LongToInteger)
        {
            CValue& value = sp[-1 - op->mC];
            if (!CNumberRules::FitsInteger(value.RawNumber()))
            {
                return Fail(*frame, pc, sp, CNumberRules::IntegerOverflow);
            }
            value.ReplaceNumber(EPrimitiveType::Integer, value.RawNumber());
            QB_NEXT;
        }
        // CNumberRules decides the rounding and the range; an empty result means the value does
        // not fit.
        QB_CASE(SingleToInteger)
        {
            CValue& value = sp[-1 - op->mC];
            const std::optional<std::int32_t> number = CNumberRules::SingleToInteger(value.RawSingle());
            if (!number)
            {
                return Fail(*frame, pc, sp, CNumberRules::IntegerOverflow);
            }
            value.ReplaceNumber(EPrimitiveType::Integer, *number);
            QB_NEXT;
        }
        QB_CASE(SingleToLong)
        {
            CValue& value = sp[-1 - op->mC];
            const std::optional<std::int32_t> number = CNumberRules::SingleToLong(value.RawSingle());
            if (!number)
            {
                return Fail(*frame, pc, sp, CNumberRules::LongOverflow);
            }
            value.ReplaceNumber(EPrimitiveType::Long, *number);
            QB_NEXT;
        }
        // A is the target type. A value already of that type is left alone, and the evaluator
        // converts the rest; a failed conversion fails the instruction.
        QB_CASE(ConvertGeneric)
        {
            // References pass as they are: they are what a by-reference argument hands over.
            CValue& value = sp[-1 - op->mC];
            const auto type = static_cast<EPrimitiveType>(op->mA);
            if (value.Type() != type && !value.HoldsReference())
            {
                std::optional<CValue> converted = evaluator.ConvertTo(type, value);
                if (!converted)
                {
                    return Fail(*frame, pc, sp);
                }
                value = std::move(*converted);
            }
            QB_NEXT;
        }

// The two top operands as 64-bit numbers, the left one on top; the result goes where the
// right one was.
#define QB_INTEGRAL_OPERANDS                                                                                 \
    const std::int64_t left = sp[-1].RawNumber();                                                            \
    CValue& result = sp[-2];                                                                                 \
    const std::int64_t right = result.RawNumber();                                                           \
    --sp;
// Both operand macros leave the result in the right operand's slot and drop the left one. Example:
// for SUB, the stack with 7 under 3 becomes -4, which is 3 - 7.
#define QB_SINGLE_OPERANDS                                                                                   \
    const float left = sp[-1].RawSingle();                                                                   \
    CValue& result = sp[-2];                                                                                 \
    const float right = result.RawSingle();                                                                  \
    --sp;

        QB_CASE(AddInteger)
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Integer, left + right)
            QB_NEXT;
        }
        QB_CASE(SubtractInteger)
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Integer, left - right)
            QB_NEXT;
        }
        QB_CASE(MultiplyInteger)
        {
            // Both factors fit in 32 bits, so their product fits in 64 bits before the range
            // check.
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Integer, left * right)
            QB_NEXT;
        }
// The top operand stepped by the operation's constant, checked against its range.
#define QB_CONSTANT_STEP(aKind, aSign)                                                                       \
    {                                                                                                        \
        CValue& result = sp[-1];                                                                             \
        QB_CHECKED(aKind, std::int64_t{result.RawNumber()} aSign std::int64_t{op->mC})                       \
        QB_NEXT;                                                                                             \
    }
        // The constant C steps the top operand in place; whether it is added or subtracted is part
        // of the opcode.
        QB_CASE(AddIntegerConstant)
            QB_CONSTANT_STEP(Integer, +)
        QB_CASE(SubtractIntegerConstant)
            QB_CONSTANT_STEP(Integer, -)
        QB_CASE(AddLongConstant)
            QB_CONSTANT_STEP(Long, +)
        QB_CASE(SubtractLongConstant)
            QB_CONSTANT_STEP(Long, -)
#undef QB_CONSTANT_STEP
        QB_CASE(AddLong)
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Long, left + right)
            QB_NEXT;
        }
        QB_CASE(SubtractLong)
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Long, left - right)
            QB_NEXT;
        }
        QB_CASE(MultiplyLong)
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Long, left * right)
            QB_NEXT;
        }
        QB_CASE(IntegerDivideInteger)
        {
            QB_INTEGRAL_OPERANDS
            if (right == 0)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            QB_CHECKED(Integer, left / right)
            QB_NEXT;
        }
        QB_CASE(IntegerDivideLong)
        {
            QB_INTEGRAL_OPERANDS
            if (right == 0)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            QB_CHECKED(Long, left / right)
            QB_NEXT;
        }
        QB_CASE(ModuloInteger)
        {
            QB_INTEGRAL_OPERANDS
            if (right == 0)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            // Truncating division: the remainder takes the sign of the left operand.
            QB_CHECKED(Integer, left % right)
            QB_NEXT;
        }
        QB_CASE(ModuloLong)
        {
            QB_INTEGRAL_OPERANDS
            if (right == 0)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            // Example: -7 MOD 2 is -1 and 7 MOD -2 is 1.
            QB_CHECKED(Long, left % right)
            QB_NEXT;
        }
        // Bitwise operations of two numbers of one kind stay in that kind's range.
        QB_CASE(And)
        {
            // The result keeps the kind of the right operand's slot, and the bits of the two raw
            // numbers combine directly.
            QB_INTEGRAL_OPERANDS
            result.ReplaceNumber(result.Type(), static_cast<std::int32_t>(left & right));
            QB_NEXT;
        }
        QB_CASE(Or)
        {
            QB_INTEGRAL_OPERANDS
            result.ReplaceNumber(result.Type(), static_cast<std::int32_t>(left | right));
            QB_NEXT;
        }
        QB_CASE(Xor)
        {
            QB_INTEGRAL_OPERANDS
            result.ReplaceNumber(result.Type(), static_cast<std::int32_t>(left ^ right));
            QB_NEXT;
        }
        QB_CASE(AddSingle)
        {
            QB_SINGLE_OPERANDS
            result.ReplaceSingle(left + right);
            QB_NEXT;
        }
        QB_CASE(SubtractSingle)
        {
            QB_SINGLE_OPERANDS
            result.ReplaceSingle(left - right);
            QB_NEXT;
        }
        QB_CASE(MultiplySingle)
        {
            QB_SINGLE_OPERANDS
            result.ReplaceSingle(left * right);
            QB_NEXT;
        }
        QB_CASE(DivideSingle)
        {
            QB_SINGLE_OPERANDS
            if (right == 0.0f)
            {
                // Only a zero divisor fails, and -0.0 compares equal to 0.0, so it fails too.
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            result.ReplaceSingle(left / right);
            QB_NEXT;
        }
// A comparison is the INTEGER -1 when it holds, else 0; any ordering with a NaN is false.
#define QB_COMPARE(aOperands, aHolds)                                                                        \
    {                                                                                                        \
        aOperands result.ReplaceNumber(EPrimitiveType::Integer, (aHolds) ? -1 : 0);                          \
        QB_NEXT;                                                                                             \
    }
        // INTEGER and LONG operands compare as raw numbers widened to 64 bits, and the INTEGER
        // result goes into the right operand's slot. NotEqualSingle is written as !(left ==
        // right), so a NaN operand makes it hold. CompareConstant compares the top with C under
        // the mask D, in place.
        QB_CASE(EqualNumber)
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left == right)
        QB_CASE(NotEqualNumber)
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left != right)
        QB_CASE(LessNumber)
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left < right)
        QB_CASE(LessOrEqualNumber)
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left <= right)
        QB_CASE(GreaterNumber)
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left > right)
        QB_CASE(GreaterOrEqualNumber)
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left >= right)
        QB_CASE(EqualSingle)
            QB_COMPARE(QB_SINGLE_OPERANDS, left == right)
        QB_CASE(NotEqualSingle)
            QB_COMPARE(QB_SINGLE_OPERANDS, !(left == right))
        QB_CASE(LessSingle)
            QB_COMPARE(QB_SINGLE_OPERANDS, left < right)
        QB_CASE(LessOrEqualSingle)
            QB_COMPARE(QB_SINGLE_OPERANDS, left <= right)
        QB_CASE(GreaterSingle)
            QB_COMPARE(QB_SINGLE_OPERANDS, left > right)
        QB_CASE(GreaterOrEqualSingle)
            QB_COMPARE(QB_SINGLE_OPERANDS, left >= right)
        QB_CASE(CompareConstant)
            sp[-1].ReplaceNumber(EPrimitiveType::Integer, Holds(op->mD, sp[-1].RawNumber(), op->mC) ? -1 : 0);
            QB_NEXT;
        // Two strings pop to one INTEGER, which is set with SetNumber because the slot held a
        // string before. NotEqualString holds when the strings' equality differs from the opcode
        // being EqualString.
        QB_CASE(EqualString)
        QB_CASE(NotEqualString)
        {
            const bool equal = sp[-1].StringValue() == sp[-2].StringValue();
            --sp;
            sp[-1].SetNumber(EPrimitiveType::Integer,
                             equal == (op->mOpcode == EOpcode::EqualString) ? -1 : 0);
            QB_NEXT;
        }
#undef QB_COMPARE
#undef QB_CHECKED
#undef QB_SINGLE_OPERANDS
#undef QB_INTEGRAL_OPERANDS
        // The joined string moves into the right operand's slot, the one left standing once the
        // top is dropped. Example: "ab" on top with "cd" under it gives "abcd". The length is
        // checked first, so nothing changes on failure.
        QB_CASE(Concatenate)
        {
            // The left operand takes on the right one's bytes, in place when it owns its own.
            CValue& left = sp[-1];
            if (!Program::Limits::FitsString(left.StringValue().size() + sp[-2].StringValue().size()))
            {
                return Fail(*frame, pc, sp, Program::Limits::OutOfStringSpace);
            }
            left.Append(sp[-2].StringValue());
            sp[-2] = std::move(left);
            --sp;
            QB_NEXT;
        }
        // A is the operator and B the result type. The evaluator decides by the operands' kinds at
        // run time and writes into the right operand's slot, which is also one of its inputs.
        QB_CASE(BinaryGeneric)
        {
            CValue& right = sp[-2];
            if (!evaluator.BinaryOperator(sp[-1], right, static_cast<Program::EBinaryOperator>(op->mA),
                                          static_cast<EPrimitiveType>(op->mB), right))
            {
                return Fail(*frame, pc, sp);
            }
            --sp;
            QB_NEXT;
        }
        QB_CASE(NegateInteger)
        {
            CValue& value = sp[-1];
            // -32768 is the only INTEGER with no INTEGER negation.
            if (value.RawNumber() == CNumberRules::IntegerMin)
            {
                return Fail(*frame, pc, sp, CNumberRules::IntegerOverflow);
            }
            value.ReplaceNumber(EPrimitiveType::Integer, -value.RawNumber());
            QB_NEXT;
        }
        QB_CASE(NegateLong)
        {
            // Two's complement: the most negative LONG stays itself.
            CValue& value = sp[-1];
            value.ReplaceNumber(EPrimitiveType::Long,
                            static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value.RawNumber())));
            QB_NEXT;
        }
        QB_CASE(NegateSingle)
            sp[-1].ReplaceSingle(-sp[-1].RawSingle());
            QB_NEXT;
        QB_CASE(NotIntegral)
            // The complement of a 16-bit value stays within 16 bits: ~x is -x - 1.
            sp[-1].ReplaceNumber(sp[-1].Type(), ~sp[-1].RawNumber());
            QB_NEXT;
        // A is the operator, and the evaluator's result replaces the operand. The inner braces end
        // the optional's scope before QB_NEXT jumps.
        QB_CASE(UnaryGeneric)
        {
            {
                std::optional<CValue> result =
                    evaluator.UnaryOperator(static_cast<Program::EUnaryOperator>(op->mA), sp[-1]);
                if (!result)
                {
                    return Fail(*frame, pc, sp);
                }
                sp[-1] = std::move(*result);
            }
            QB_NEXT;
        }

        // A is the function and C the argument count. The arguments lie in order from sp - C up to
        // the top, and the result replaces them.
        QB_CASE(Builtin)
        {
            {
                CValue result;
                const std::span<const CValue> arguments(sp - op->mC, op->mC);
                const auto function = static_cast<Program::EBuiltinFunction>(op->mA);
                if (!evaluator.BuiltinFunction(function, arguments, result))
                {
                    // INKEY$ without a key: the same call is made again when the run resumes.
                    return mCore.mError ? Fail(*frame, pc, sp) : Leave(*frame, pc - 1, sp, EExit::Waiting);
                }
                sp -= op->mC;
                *sp++ = std::move(result);
            }
            QB_NEXT;
        }
        QB_CASE(Chr)
        {
            // The top holds a character code. An invalid one is an illegal function call;
            // otherwise a one-byte string replaces it.
            const std::int32_t code = sp[-1].RawNumber();
            if (!CEvaluator::IsCharacterCode(code))
            {
                return Fail(*frame, pc, sp, CEvaluator::IllegalFunctionCall);
            }
            sp[-1] = CValue::OneByte(static_cast<std::uint8_t>(code));
            QB_NEXT;
        }
        QB_CASE(Mid)
        {
            {
                CValue result;
                // The string is deepest, the start is under the top and the length is on top. The
                // two numbers are popped and the substring replaces the string.
                if (!CEvaluator::Substring(sp[-3].StringValue(), sp[-2].RawNumber(), sp[-1].RawNumber(), result))
                {
                    return Fail(*frame, pc, sp, CEvaluator::InvalidSubstringRange);
                }
                sp -= 2;
                sp[-1] = std::move(result);
            }
            QB_NEXT;
        }
        // A is the procedure index and C the argument count. Example: a FUNCTION called with two
        // arguments at sp leaves the caller's top at sp - 2 + 1 after the return, with the result
        // in the first argument's slot.
        QB_CASE(CallFunction)
        QB_CASE(CallSub)
        {
            if (--budget < 0) [[unlikely]]
            {
                // Stopped before the call: it is made when the run goes on.
                return Leave(*frame, pc - 1, sp, EExit::Spent);
            }
            // The caller goes on after the call, its arguments taken off its operands and a
            // FUNCTION's result (B) put on.
            CValue* const arguments = sp - op->mC;
            // The caller's registers are saved before the call, so that Return and a failed call
            // both find them in the frame.
            Save(*frame, pc, arguments + op->mB);
            CStackFrame* callee = Call(arguments, op->mA, op->mC);
            if (callee == nullptr)
            {
                // From the registers just saved, so that none of them need stay live
                // through the call.
                return Fail(*frame, frame->mResume, frame->mTop);
            }
            // The callee's registers take over, so the next operation is the callee's first.
            QB_ENTER(callee)
            QB_NEXT;
        }

        // Only a taken jump costs budget; a conditional one that falls through costs none.
        QB_CASE(Jump)
            QB_JUMP
            QB_NEXT;
        // Pops the condition; a zero condition, an IF or DO test that failed, goes to A.
        QB_CASE(JumpIfZero)
            if ((--sp)->RawNumber() == 0)
            {
                QB_JUMP
            }
            QB_NEXT;
        QB_CASE(JumpIfNotZero)
            if ((--sp)->RawNumber() != 0)
            {
                QB_JUMP
            }
            QB_NEXT;
// Pops both numbers, the left one from the top, and goes to A only when the comparison fails, as
// for an IF whose condition is false. Example: JumpUnlessLess with left 5 and right 3 jumps.
#define QB_JUMP_UNLESS(aHolds)                                                                               \
    {                                                                                                        \
        const std::int32_t left = sp[-1].RawNumber();                                                        \
        const std::int32_t right = sp[-2].RawNumber();                                                       \
        sp -= 2;                                                                                             \
        if (!(aHolds))                                                                                       \
        {                                                                                                    \
            QB_JUMP                                                                                          \
        }                                                                                                    \
        QB_NEXT;                                                                                             \
    }
        QB_CASE(JumpUnlessEqual)
            QB_JUMP_UNLESS(left == right)
        QB_CASE(JumpUnlessNotEqual)
            QB_JUMP_UNLESS(left != right)
        QB_CASE(JumpUnlessLess)
            QB_JUMP_UNLESS(left < right)
        QB_CASE(JumpUnlessLessOrEqual)
            QB_JUMP_UNLESS(left <= right)
        QB_CASE(JumpUnlessGreater)
            QB_JUMP_UNLESS(left > right)
        QB_CASE(JumpUnlessGreaterOrEqual)
            QB_JUMP_UNLESS(left >= right)
#undef QB_JUMP_UNLESS
        QB_CASE(JumpUnlessConstant)
            if (!Holds(op->mD, (--sp)->RawNumber(), op->mC))
            {
                QB_JUMP
            }
            QB_NEXT;
        // Reads local B in place and pops nothing; D is the mask and C the constant, as Holds
        // takes them.
        QB_CASE(JumpUnlessLocalConstant)
            if (!Holds(op->mD, QB_LOCALS.Compiled(op->mB).Own(0).RawNumber(), op->mC))
            {
                QB_JUMP
            }
            QB_NEXT;
        QB_CASE(JumpUnlessParameterConstant)
        {
            // E picks the parameter's slot and B its variable unit, used when it has no slot.
            QB_WHOLE_PARAMETER(op->mB)
            if (!Holds(op->mD, bound->RawNumber(), op->mC))
            {
                QB_JUMP
            }
            QB_NEXT;
        }
        // Runs before the first pass of a FOR over a local INTEGER or LONG. B is where the loop's
        // scratch slots start and C is the local. A loop that starts past its end jumps to A and
        // skips the body. Example: FOR i = 5 TO 1 with STEP 1 skips at once.
        QB_CASE(ForTestLocal)
        {
            const CValue* slots = frame->mStack.data() + op->mB;
            const std::int64_t value = QB_LOCALS.Compiled(op->mC).Own(0).RawNumber();
            if (PastTheEnd<std::int64_t>(value, slots[1].RawNumber(), slots[2].RawNumber()))
            {
                QB_JUMP
            }
            QB_NEXT;
        }
        // Steps the loop variable in 64 bits and checks its kind's range before storing it, then
        // jumps back to A while the new value is not past the end. Example: FOR i% = 1 TO 32767
        // fails on its last step, since 32768 does not fit an INTEGER.
        QB_CASE(ForNextLocal)
        {
            const CValue* slots = frame->mStack.data() + op->mB;
            CValue& variable = QB_LOCALS.Compiled(op->mC).Own(0);
            const std::int64_t step = slots[2].RawNumber();
            const std::int64_t value = variable.RawNumber() + step;
            if (variable.Type() == EPrimitiveType::Integer ? !CNumberRules::FitsInteger(value)
                                                           : !CNumberRules::FitsLong(value))
            {
                return Fail(*frame, pc, sp,
                            variable.Type() == EPrimitiveType::Integer ? CNumberRules::IntegerOverflow
                                                                       : CNumberRules::LongOverflow);
            }
            variable.ReplaceNumber(variable.Type(), static_cast<std::int32_t>(value));
            if (!PastTheEnd<std::int64_t>(value, slots[1].RawNumber(), step))
            {
                QB_JUMP
            }
            QB_NEXT;
        }
        // The same test on SINGLE numbers.
        QB_CASE(ForTestLocalSingle)
        {
            const CValue* slots = frame->mStack.data() + op->mB;
            const float value = QB_LOCALS.Compiled(op->mC).Own(0).RawSingle();
            if (PastTheEnd(value, slots[1].RawSingle(), slots[2].RawSingle()))
            {
                QB_JUMP
            }
            QB_NEXT;
        }
        // A SINGLE step is added in float and stored with no range check.
        QB_CASE(ForNextLocalSingle)
        {
            const CValue* slots = frame->mStack.data() + op->mB;
            CValue& variable = QB_LOCALS.Compiled(op->mC).Own(0);
            const float step = slots[2].RawSingle();
            const float value = variable.RawSingle() + step;
            variable.ReplaceSingle(value);
            if (!PastTheEnd(value, slots[1].RawSingle(), step))
            {
                QB_JUMP
            }
            QB_NEXT;
        }
        // The general FOR test: slot 0 holds a reference to the loop variable, which is found
        // again on each test.
        QB_CASE(ForTest)
        {
            const CValue* slots = frame->mStack.data() + op->mB;
            const CValue* variable = mCore.mVariables.FindSlot(slots[0].Reference());
            if (variable == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            if (LoopFinished(*variable, slots))
            {
                QB_JUMP
            }
            QB_NEXT;
        }
        // The evaluator adds the step under the variable's type and writes the sum into the
        // variable's own slot.
        QB_CASE(ForNext)
        {
            const CValue* slots = frame->mStack.data() + op->mB;
            const Program::CReference& target = slots[0].Reference();
            // The loop variable is stepped in its slot: found once, read and written there.
            CValue* variable = mCore.mVariables.FindSlot(target);
            if (variable == nullptr ||
                !evaluator.BinaryOperator(*variable, slots[2], Program::EBinaryOperator::Add,
                                          target.Type().PrimitiveType(), *variable))
            {
                return Fail(*frame, pc, sp);
            }
            if (!LoopFinished(*variable, slots))
            {
                QB_JUMP
            }
            QB_NEXT;
        }
        // Pops the top into the frame's scratch slot B, where the FOR and CASE operations read it.
        QB_CASE(SetScratch)
            frame->mStack[static_cast<std::size_t>(op->mB)] = std::move(*--sp);
            QB_NEXT;
        // A zero step fails before it is stored and stays on the stack, so ForTest and ForNext
        // never see one.
        QB_CASE(SetForStep)
            if (IsZero(sp[-1]))
            {
                return Fail(*frame, pc, sp, "FOR loop with a STEP of 0.");
            }
            frame->mStack[static_cast<std::size_t>(op->mB)] = std::move(*--sp);
            QB_NEXT;
        // Assigns the top to the variable whose reference is in scratch slot B. The value is
        // popped only once the assignment succeeds.
        QB_CASE(AssignScratchTarget)
            if (!mCore.mVariables.Assign(frame->mStack[static_cast<std::size_t>(op->mB)].Reference(),
                                         std::move(sp[-1])))
            {
                return Fail(*frame, pc, sp);
            }
            --sp;
            QB_NEXT;
        // Compares the SELECT CASE value in scratch slot B, as the left operand, with the top
        // under operator A. The INTEGER result replaces the top, ready for a jump to test.
        QB_CASE(CaseTest)
        {
            CValue& value = sp[-1];
            if (!evaluator.BinaryOperator(frame->mStack[static_cast<std::size_t>(op->mB)], value,
                                          static_cast<Program::EBinaryOperator>(op->mA),
                                          EPrimitiveType::Integer, value))
            {
                return Fail(*frame, pc, sp);
            }
            QB_NEXT;
        }
        // Reloads the caller's saved registers. A FUNCTION's result is already counted among the
        // caller's operands.
        QB_CASE(Return)
            QB_ENTER(Return())
            QB_NEXT;
        // pc - 1 keeps End as the resume point, so a further Run ends again at once.
        QB_CASE(End)
            // The main code's frame stays, and so does its place.
            return Leave(*frame, pc - 1, sp, EExit::Ended);
        // Logs the hit with the instruction of this operation and the frame's variables, then
        // stops with the Breakpoint operation as the saved place.
        QB_CASE(Breakpoint)
        {
            const auto& instructions = code->Procedure().Instructions();
            // The offset of the Breakpoint operation itself, which InstructionAt maps to its
            // instruction.
            const std::int32_t offset = static_cast<std::int32_t>(pc - 1 - operations);
            mCore.mBreakpointLog.Hit(*instructions[static_cast<std::size_t>(code->InstructionAt(offset))],
                                     frame->Variables());
            return Leave(*frame, pc - 1, sp, EExit::Stopped);
        }
        // A is the instruction's index and C the number of evaluated operands it takes.
        // CStatements runs the instruction with them, and they are popped only after it succeeds.
        QB_CASE(Statement)
        {
            const auto& instruction = *code->Procedure().Instructions()[static_cast<std::size_t>(op->mA)];
            if (!CStatements::Run(mCore, instruction, std::span(sp - op->mC, op->mC)))
            {
                return Fail(*frame, pc, sp);
            }
            sp -= op->mC;
            QB_NEXT;
        }
        default:
            // Every opcode has its case above; saying so spares each dispatch a range check.
            __builtin_unreachable();
        }
    }
#undef QB_JUMP
#undef QB_ENTER
#undef QB_LOCALS
#undef QB_CASE
#undef QB_NEXT
#undef QB_WHOLE_PARAMETER
}
#pragma GCC diagnostic pop


} // namespace QBasic::Interpreter::Machine
