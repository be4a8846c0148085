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
    return aValue.Type() == EPrimitiveType::Single ? aValue.SingleValue() : aValue.IntegralValue();
}

bool LoopFinished(const CValue& aVariable, const CValue* aSlots)
{
    const double value = LoopNumber(aVariable);
    const double end = LoopNumber(aSlots[1]);
    const double step = LoopNumber(aSlots[2]);
    return (step > 0 && value > end) || (step < 0 && value < end);
}

// Whether aLeft aComparison aRight holds, for an operation that compares with a constant.
bool Holds(std::uint8_t aComparison, std::int32_t aLeft, std::int32_t aRight)
{
    const int order = (aLeft > aRight) - (aLeft < aRight);
    return ((aComparison >> (order + 1)) & 1) != 0;
}

// The subscripts of a variable operation: the top aCount operands under aTop, as numbers.
std::span<const std::int32_t> Subscripts(const CValue* aTop, std::int32_t aCount, CSubscripts& aNumbers)
{
    aNumbers.mCount = static_cast<std::size_t>(aCount);
    for (std::int32_t index = 0; index < aCount; ++index)
    {
        aNumbers.mValues[static_cast<std::size_t>(index)] = aTop[index - aCount].RawNumber();
    }
    return aNumbers.Values();
}

bool IsZero(const CValue& aValue)
{
    return aValue.Type() == EPrimitiveType::Single ? aValue.SingleValue() == 0.0f : aValue.IntegralValue() == 0;
}

} // namespace

CMachine::CMachine(CInterpreter& aCore, const Program::CProgram& aProgram)
    : mCore(aCore), mMain(std::make_unique<CCompiledProcedure>(CCompiler::Compile(aProgram, aProgram.MainProcedure())))
{
    for (std::int32_t index = 0; index < aProgram.ProcedureCount(); ++index)
    {
        const Program::CProcedure* procedure = aProgram.Procedure(index);
        if (procedure == nullptr)
        {
            mProcedures.emplace_back();
            continue;
        }
        mProcedures.push_back({std::make_unique<CCompiledProcedure>(CCompiler::Compile(aProgram, *procedure)),
                               std::make_unique<CFramePool>(*procedure, &mCore.mArrayBudget)});
    }
    CStackFrame& main = *mCore.mStack.front();
    main.mCode = mMain.get();
    main.mResume = mMain->Code();
    Grow(nullptr, mMain->MaxOperands());
}

CMachine::~CMachine() = default;

void CMachine::AddBreakpoint(std::int32_t aLine)
{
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
        if (procedure.mCode != nullptr)
        {
            mark(*procedure.mCode);
        }
    }
}

bool CMachine::Run(std::int64_t aBudget)
{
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
        mCore.mRunning = true;
        return false;
    case EExit::Waiting:
    case EExit::Stopped:
        break;
    }
    return false;
}

// Inline in the dispatch loop, as is Return: every call and return of the run goes through them.
[[gnu::always_inline]] inline bool CMachine::Call(CValue* aArguments, std::int32_t aProcedure, std::int32_t aCount)
{
    const SProcedure& procedure = mProcedures[static_cast<std::size_t>(aProcedure)];
    if (procedure.mFrames == nullptr) [[unlikely]]
    {
        // DECLAREd, but the program has no SUB or FUNCTION block for it.
        mCore.SetError("Subprogram not defined.");
        return false;
    }
    CStackFrame* frame = procedure.mFrames->Take();
    if (mCore.mArrayBudget.Refused() != nullptr || mCore.mStack.size() >= Program::Limits::MaxCallDepth)
        [[unlikely]]
    {
        procedure.mFrames->Give(frame);
        if (mCore.mArrayBudget.Refused() != nullptr)
        {
            // The new frame's own arrays do not fit.
            mCore.ReportRefusedArray();
        }
        else
        {
            mCore.SetError("Out of stack space.");
        }
        return false;
    }
    frame->mCall = ++mCore.mCallCount;
    // Each parameter is bound, and the slot it is read and written through found, in one pass.
    Util::Require(static_cast<std::size_t>(aCount) == frame->mParameterSlots.size(), "one argument per parameter");
    CVariableCollection& variables = frame->Variables();
    CValue** slots = frame->mParameterSlots.data();
    for (std::int32_t index = 0; index < aCount; ++index)
    {
        CVariable& parameter = variables.Compiled(index);
        parameter.Bind(aArguments[index]);
        slots[index] = aArguments[index].HoldsReference() ? ReferredSlot(parameter) : &parameter.Own(0);
    }
    // The callee's operands take the arguments' place.
    const CCompiledProcedure& code = *procedure.mCode;
    frame->mCode = &code;
    frame->mResume = code.Code();
    frame->mBase = aArguments;
    frame->mTop = aArguments;
    mCore.mStack.push_back(frame);
    Reserve(aArguments, code.MaxOperands());
    return true;
}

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
    if (variable == nullptr || !variable->Dimensions().empty() || variable->HoldsReference() ||
        target.RecordOffset() + aParameter.TypeSize() > variable->TypeSize())
    {
        return nullptr;
    }
    return &variable->Own(target.RecordOffset());
}

[[gnu::always_inline]] inline void CMachine::Return()
{
    auto& stack = mCore.mStack;
    CStackFrame& frame = *stack.back();
    stack.pop_back();
    if (frame.IsFunction())
    {
        // The result goes where the arguments were, on top of the caller's operands.
        CStackFrame& caller = *stack.back();
        CValue& operand = *frame.mBase;
        caller.mTop = frame.mBase + 1;
        if (frame.mResult.IsNull()) [[unlikely]]
        {
            // The FUNCTION never assigned its result.
            operand = Program::InitialValue(frame.Procedure().Info()->ReturnType()->PrimitiveType());
        }
        else
        {
            operand = std::move(frame.mResult);
        }
    }
    frame.Pool()->Give(&frame);
}

CMachine::EExit CMachine::Fail(CStackFrame& aFrame, const SOperation* aNext, CValue* aTop,
                                const char* aMessage)
{
    if (aMessage != nullptr)
    {
        mCore.SetError(aMessage);
    }
    Save(aFrame, aNext - 1, aTop);
    const CCompiledProcedure& code = *aFrame.mCode;
    const auto offset = static_cast<std::int32_t>(aFrame.mResume - code.Code());
    aFrame.mInstruction = code.Procedure().Instructions()[static_cast<std::size_t>(code.InstructionAt(offset))].get();
    return EExit::Failed;
}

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

void CMachine::Grow(const CValue* aFrom, std::int32_t aCount)
{
    CValue* const old = mOperands.data();
    const std::size_t needed = static_cast<std::size_t>((aFrom == nullptr ? 0 : aFrom - old) + aCount + 1);
    mOperands.resize(std::max(needed, mOperands.size() * 2));
    CValue* const moved = mOperands.data();
    for (CStackFrame* frame : mCore.mStack)
    {
        frame->mBase = moved + (frame->mBase == nullptr ? 0 : frame->mBase - old);
        frame->mTop = moved + (frame->mTop == nullptr ? 0 : frame->mTop - old);
    }
    mOperandsEnd = moved + mOperands.size();
}

CMachine::EExit CMachine::Execute(std::int64_t aBudget)
{
    // The registers of the frame on top of the call stack, loaded by QB_ENTER when a call or
    // a return changes the frame, and saved back into the frame (Save) when the run stops.
    // They are plain locals, never captured or passed by reference, so that they stay in
    // machine registers: an operation that reaches memory for its stack pointer costs twice.
    CStackFrame* frame = nullptr;
    const CCompiledProcedure* code = nullptr;
    const SOperation* operations = nullptr;
    const SOperation* pc = nullptr;
    // The next free operand; sp[-1] is the top, the left operand of a binary operation.
    CValue* sp = nullptr;
    CVariableCollection* locals = nullptr;
    CVariableCollection& shared = mCore.mSharedVariables;
    CEvaluator& evaluator = mCore.mEvaluator;
    std::int64_t budget = aBudget;

#define QB_ENTER                                                                                             \
    frame = mCore.mStack.back();                                                                             \
    code = frame->mCode;                                                                                     \
    operations = code->Code();                                                                               \
    pc = frame->mResume;                                                                                     \
    sp = frame->mTop;                                                                                        \
    locals = &frame->Variables();

// Goes on at the operation's target A, and stops when the budget is spent: every loop of the
// program takes a jump, so no program runs past its budget.
#define QB_JUMP                                                                                              \
    pc = operations + operation.mA;                                                                          \
    if (--budget < 0) [[unlikely]]                                                                           \
    {                                                                                                        \
        return Leave(*frame, pc, sp, EExit::Spent);                                                          \
    }

    QB_ENTER
    while (true)
    {
        const SOperation& operation = *pc++;
        switch (operation.mOpcode)
        {
        case EOpcode::Nop:
            break;
        case EOpcode::PushConstant:
            *sp++ = code->Constant(operation.mA);
            break;
        case EOpcode::LoadLocal:
            *sp++ = locals->Compiled(operation.mA).Own(operation.mB);
            break;
        case EOpcode::LoadShared:
            *sp++ = shared.Compiled(operation.mA).Own(operation.mB);
            break;
        case EOpcode::LoadLocalNumber:
            (sp++)->CopyNumber(locals->Compiled(operation.mA).Own(operation.mB));
            break;
        case EOpcode::LoadSharedNumber:
            (sp++)->CopyNumber(shared.Compiled(operation.mA).Own(operation.mB));
            break;
        case EOpcode::LoadParameter:
        {
            if (const CValue* bound = frame->mParameterSlots[static_cast<std::size_t>(operation.mB)]) [[likely]]
            {
                *sp++ = bound[operation.mC];
                break;
            }
            const Program::CVariableUnit& unit = code->Variable(operation.mA);
            const CValue* slot = mCore.mVariables.FindValue(unit.Name(), {}, unit.RecordOffset());
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            *sp++ = *slot;
            break;
        }
        case EOpcode::LoadLocalElement:
        case EOpcode::LoadSharedElement:
        {
            CVariable& array =
                (operation.mOpcode == EOpcode::LoadLocalElement ? *locals : shared).Compiled(operation.mA);
            CSubscripts numbers;
            const CValue* slot = operation.mC == 1 ? array.GetOwnElement(sp[-1].RawNumber(), operation.mB)
                                                   : array.GetOwnSlot(Subscripts(sp, operation.mC, numbers), operation.mB);
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp, "Subscript out of range.");
            }
            sp -= operation.mC;
            *sp++ = *slot;
            break;
        }
        case EOpcode::LoadVariable:
        {
            const Program::CVariableUnit& unit = code->Variable(operation.mA);
            CSubscripts numbers;
            const CValue* slot =
                mCore.mVariables.FindValue(unit.Name(), Subscripts(sp, operation.mC, numbers), unit.RecordOffset());
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            sp -= operation.mC;
            *sp++ = *slot;
            break;
        }
        case EOpcode::LoadReference:
        {
            const Program::CVariableUnit& unit = code->Variable(operation.mA);
            CSubscripts numbers;
            const Program::CReference reference =
                mCore.mVariables.TakeReference(unit.Name(), Subscripts(sp, operation.mC, numbers),
                                               unit.RecordOffset(), unit.TargetType());
            sp -= operation.mC;
            *sp++ = CValue::Reference(reference);
            break;
        }
        case EOpcode::LoadArray:
        {
            const Program::CVariableUnit& unit = code->Variable(operation.mA);
            *sp++ = CValue::ArrayReference(mCore.mVariables.TakeArrayReference(unit.Name(), unit.Type()));
            break;
        }
        case EOpcode::StoreLocal:
            locals->Compiled(operation.mA).Own(operation.mB) = std::move(*--sp);
            break;
        case EOpcode::StoreShared:
            shared.Compiled(operation.mA).Own(operation.mB) = std::move(*--sp);
            break;
        case EOpcode::StoreLocalNumber:
            locals->Compiled(operation.mA).Own(operation.mB).CopyNumber(*--sp);
            break;
        case EOpcode::StoreSharedNumber:
            shared.Compiled(operation.mA).Own(operation.mB).CopyNumber(*--sp);
            break;
        case EOpcode::StoreLocalElement:
        case EOpcode::StoreSharedElement:
        {
            CVariable& array =
                (operation.mOpcode == EOpcode::StoreLocalElement ? *locals : shared).Compiled(operation.mA);
            CValue& value = *--sp;
            CSubscripts numbers;
            CValue* slot = operation.mC == 1 ? array.GetOwnElement(sp[-1].RawNumber(), operation.mB)
                                             : array.GetOwnSlot(Subscripts(sp, operation.mC, numbers), operation.mB);
            if (slot == nullptr)
            {
                ++sp;
                return Fail(*frame, pc, sp, "Subscript out of range.");
            }
            *slot = std::move(value);
            sp -= operation.mC;
            break;
        }
        case EOpcode::StoreParameter:
        {
            if (CValue* bound = frame->mParameterSlots[static_cast<std::size_t>(operation.mB)]) [[likely]]
            {
                bound[operation.mC] = std::move(*--sp);
                break;
            }
            const Program::CVariableUnit& unit = code->Variable(operation.mA);
            CValue* slot = mCore.mVariables.FindTarget(unit.Name(), {}, unit.RecordOffset());
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            *slot = std::move(*--sp);
            break;
        }
        case EOpcode::StoreResult:
            frame->mResult = std::move(*--sp);
            break;
        case EOpcode::StoreVariable:
        {
            const Program::CVariableUnit& unit = code->Variable(operation.mA);
            CValue& value = sp[-1];
            --sp;
            CSubscripts numbers;
            CValue* slot =
                mCore.mVariables.FindTarget(unit.Name(), Subscripts(sp, operation.mC, numbers), unit.RecordOffset());
            ++sp;
            if (slot == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            *slot = std::move(value);
            sp -= 1 + operation.mC;
            break;
        }
        case EOpcode::AppendLocal:
        {
            CValue& text = locals->Compiled(operation.mA).Own(operation.mB);
            const CByteString& tail = sp[-1].StringValue();
            if (!Program::Limits::FitsString(text.StringValue().size() + tail.size()))
            {
                return Fail(*frame, pc, sp, Program::Limits::OutOfStringSpace);
            }
            text.Append(tail);
            --sp;
            break;
        }

// A local set from locals, or from a local and the constant C, checked against its kind's range.
#define QB_LOCAL_ARITHMETIC(aKind, aLeft, aSign, aRight)                                                     \
    {                                                                                                        \
        const std::int64_t value = std::int64_t{aLeft} aSign std::int64_t{aRight};                           \
        if (!CNumberRules::Fits##aKind(value))                                                               \
        {                                                                                                    \
            return Fail(*frame, pc, sp, CNumberRules::aKind##Overflow);                                      \
        }                                                                                                    \
        locals->Compiled(operation.mA).Own(0).ReplaceNumber(EPrimitiveType::aKind,                           \
                                                            static_cast<std::int32_t>(value));               \
        break;                                                                                               \
    }
#define QB_LOCAL(aSlot) locals->Compiled(aSlot).Own(0).RawNumber()
        case EOpcode::AddLocalsInteger:
            QB_LOCAL_ARITHMETIC(Integer, QB_LOCAL(operation.mB), +, QB_LOCAL(operation.mC))
        case EOpcode::SubtractLocalsInteger:
            QB_LOCAL_ARITHMETIC(Integer, QB_LOCAL(operation.mB), -, QB_LOCAL(operation.mC))
        case EOpcode::AddLocalsLong:
            QB_LOCAL_ARITHMETIC(Long, QB_LOCAL(operation.mB), +, QB_LOCAL(operation.mC))
        case EOpcode::SubtractLocalsLong:
            QB_LOCAL_ARITHMETIC(Long, QB_LOCAL(operation.mB), -, QB_LOCAL(operation.mC))
        case EOpcode::StepLocalInteger:
            QB_LOCAL_ARITHMETIC(Integer, QB_LOCAL(operation.mB), +, operation.mC)
        case EOpcode::StepLocalLong:
            QB_LOCAL_ARITHMETIC(Long, QB_LOCAL(operation.mB), +, operation.mC)
#undef QB_LOCAL
#undef QB_LOCAL_ARITHMETIC

        case EOpcode::IntegerToLong:
            sp[-1 - operation.mC].ReplaceNumber(EPrimitiveType::Long, sp[-1 - operation.mC].RawNumber());
            break;
        case EOpcode::IntegerToSingle:
        case EOpcode::LongToSingle:
        {
            CValue& value = sp[-1 - operation.mC];
            value.ReplaceSingle(static_cast<float>(value.RawNumber()));
            break;
        }
        case EOpcode::LongToInteger:
        {
            CValue& value = sp[-1 - operation.mC];
            if (!CNumberRules::FitsInteger(value.RawNumber()))
            {
                return Fail(*frame, pc, sp, CNumberRules::IntegerOverflow);
            }
            value.ReplaceNumber(EPrimitiveType::Integer, value.RawNumber());
            break;
        }
        case EOpcode::SingleToInteger:
        {
            CValue& value = sp[-1 - operation.mC];
            const std::optional<std::int32_t> number = CNumberRules::SingleToInteger(value.RawSingle());
            if (!number)
            {
                return Fail(*frame, pc, sp, CNumberRules::IntegerOverflow);
            }
            value.ReplaceNumber(EPrimitiveType::Integer, *number);
            break;
        }
        case EOpcode::SingleToLong:
        {
            CValue& value = sp[-1 - operation.mC];
            const std::optional<std::int32_t> number = CNumberRules::SingleToLong(value.RawSingle());
            if (!number)
            {
                return Fail(*frame, pc, sp, CNumberRules::LongOverflow);
            }
            value.ReplaceNumber(EPrimitiveType::Long, *number);
            break;
        }
        case EOpcode::ConvertGeneric:
        {
            // References pass as they are: they are what a by-reference argument hands over.
            CValue& value = sp[-1 - operation.mC];
            const auto type = static_cast<EPrimitiveType>(operation.mA);
            if (value.Type() == type || value.HoldsReference())
            {
                break;
            }
            std::optional<CValue> converted = evaluator.ConvertTo(type, value);
            if (!converted)
            {
                return Fail(*frame, pc, sp);
            }
            value = std::move(*converted);
            break;
        }

// The two top operands as 64-bit numbers, the left one on top; the result goes where the
// right one was.
#define QB_INTEGRAL_OPERANDS                                                                                 \
    const std::int64_t left = sp[-1].RawNumber();                                                            \
    CValue& result = sp[-2];                                                                                 \
    const std::int64_t right = result.RawNumber();                                                           \
    --sp;
#define QB_SINGLE_OPERANDS                                                                                   \
    const float left = sp[-1].RawSingle();                                                                   \
    CValue& result = sp[-2];                                                                                 \
    const float right = result.RawSingle();                                                                  \
    --sp;
// An INTEGER or LONG result, checked against its range.
#define QB_CHECKED(aKind, aValue)                                                                            \
    {                                                                                                        \
        const std::int64_t value = (aValue);                                                                 \
        if (!CNumberRules::Fits##aKind(value))                                                               \
        {                                                                                                    \
            return Fail(*frame, pc, sp, CNumberRules::aKind##Overflow);                                      \
        }                                                                                                    \
        result.ReplaceNumber(EPrimitiveType::aKind, static_cast<std::int32_t>(value));                           \
    }

        case EOpcode::AddInteger:
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Integer, left + right)
            break;
        }
        case EOpcode::SubtractInteger:
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Integer, left - right)
            break;
        }
        case EOpcode::MultiplyInteger:
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Integer, left * right)
            break;
        }
// The top operand stepped by the operation's constant, checked against its range.
#define QB_CONSTANT_STEP(aKind, aSign)                                                                       \
    {                                                                                                        \
        CValue& result = sp[-1];                                                                             \
        QB_CHECKED(aKind, std::int64_t{result.RawNumber()} aSign std::int64_t{operation.mC})                 \
        break;                                                                                               \
    }
        case EOpcode::AddIntegerConstant:
            QB_CONSTANT_STEP(Integer, +)
        case EOpcode::SubtractIntegerConstant:
            QB_CONSTANT_STEP(Integer, -)
        case EOpcode::AddLongConstant:
            QB_CONSTANT_STEP(Long, +)
        case EOpcode::SubtractLongConstant:
            QB_CONSTANT_STEP(Long, -)
#undef QB_CONSTANT_STEP
        case EOpcode::AddLong:
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Long, left + right)
            break;
        }
        case EOpcode::SubtractLong:
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Long, left - right)
            break;
        }
        case EOpcode::MultiplyLong:
        {
            QB_INTEGRAL_OPERANDS
            QB_CHECKED(Long, left * right)
            break;
        }
        case EOpcode::IntegerDivideInteger:
        {
            QB_INTEGRAL_OPERANDS
            if (right == 0)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            QB_CHECKED(Integer, left / right)
            break;
        }
        case EOpcode::IntegerDivideLong:
        {
            QB_INTEGRAL_OPERANDS
            if (right == 0)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            QB_CHECKED(Long, left / right)
            break;
        }
        case EOpcode::ModuloInteger:
        {
            QB_INTEGRAL_OPERANDS
            if (right == 0)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            // Truncating division: the remainder takes the sign of the left operand.
            QB_CHECKED(Integer, left % right)
            break;
        }
        case EOpcode::ModuloLong:
        {
            QB_INTEGRAL_OPERANDS
            if (right == 0)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            QB_CHECKED(Long, left % right)
            break;
        }
        // Bitwise operations of two numbers of one kind stay in that kind's range.
        case EOpcode::And:
        {
            QB_INTEGRAL_OPERANDS
            result.ReplaceNumber(result.Type(), static_cast<std::int32_t>(left & right));
            break;
        }
        case EOpcode::Or:
        {
            QB_INTEGRAL_OPERANDS
            result.ReplaceNumber(result.Type(), static_cast<std::int32_t>(left | right));
            break;
        }
        case EOpcode::Xor:
        {
            QB_INTEGRAL_OPERANDS
            result.ReplaceNumber(result.Type(), static_cast<std::int32_t>(left ^ right));
            break;
        }
        case EOpcode::AddSingle:
        {
            QB_SINGLE_OPERANDS
            result.ReplaceSingle(left + right);
            break;
        }
        case EOpcode::SubtractSingle:
        {
            QB_SINGLE_OPERANDS
            result.ReplaceSingle(left - right);
            break;
        }
        case EOpcode::MultiplySingle:
        {
            QB_SINGLE_OPERANDS
            result.ReplaceSingle(left * right);
            break;
        }
        case EOpcode::DivideSingle:
        {
            QB_SINGLE_OPERANDS
            if (right == 0.0f)
            {
                return Fail(*frame, pc, sp, CNumberRules::DivisionByZero);
            }
            result.ReplaceSingle(left / right);
            break;
        }
// A comparison is the INTEGER -1 when it holds, else 0; any ordering with a NaN is false.
#define QB_COMPARE(aOperands, aHolds)                                                                        \
    {                                                                                                        \
        aOperands result.ReplaceNumber(EPrimitiveType::Integer, (aHolds) ? -1 : 0);                              \
        break;                                                                                               \
    }
        case EOpcode::EqualNumber:
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left == right)
        case EOpcode::NotEqualNumber:
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left != right)
        case EOpcode::LessNumber:
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left < right)
        case EOpcode::LessOrEqualNumber:
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left <= right)
        case EOpcode::GreaterNumber:
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left > right)
        case EOpcode::GreaterOrEqualNumber:
            QB_COMPARE(QB_INTEGRAL_OPERANDS, left >= right)
        case EOpcode::EqualSingle:
            QB_COMPARE(QB_SINGLE_OPERANDS, left == right)
        case EOpcode::NotEqualSingle:
            QB_COMPARE(QB_SINGLE_OPERANDS, !(left == right))
        case EOpcode::LessSingle:
            QB_COMPARE(QB_SINGLE_OPERANDS, left < right)
        case EOpcode::LessOrEqualSingle:
            QB_COMPARE(QB_SINGLE_OPERANDS, left <= right)
        case EOpcode::GreaterSingle:
            QB_COMPARE(QB_SINGLE_OPERANDS, left > right)
        case EOpcode::GreaterOrEqualSingle:
            QB_COMPARE(QB_SINGLE_OPERANDS, left >= right)
        case EOpcode::CompareConstant:
            sp[-1].ReplaceNumber(EPrimitiveType::Integer, Holds(operation.mD, sp[-1].RawNumber(), operation.mC) ? -1 : 0);
            break;
        case EOpcode::EqualString:
        case EOpcode::NotEqualString:
        {
            const bool equal = sp[-1].StringValue() == sp[-2].StringValue();
            --sp;
            sp[-1].SetNumber(EPrimitiveType::Integer,
                             equal == (operation.mOpcode == EOpcode::EqualString) ? -1 : 0);
            break;
        }
#undef QB_COMPARE
#undef QB_CHECKED
#undef QB_SINGLE_OPERANDS
#undef QB_INTEGRAL_OPERANDS
        case EOpcode::Concatenate:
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
            break;
        }
        case EOpcode::BinaryGeneric:
        {
            CValue& right = sp[-2];
            if (!evaluator.BinaryOperator(sp[-1], right, static_cast<Program::EBinaryOperator>(operation.mA),
                                          static_cast<EPrimitiveType>(operation.mB), right))
            {
                return Fail(*frame, pc, sp);
            }
            --sp;
            break;
        }
        case EOpcode::NegateInteger:
        {
            CValue& value = sp[-1];
            if (value.RawNumber() == CNumberRules::IntegerMin)
            {
                return Fail(*frame, pc, sp, CNumberRules::IntegerOverflow);
            }
            value.ReplaceNumber(EPrimitiveType::Integer, -value.RawNumber());
            break;
        }
        case EOpcode::NegateLong:
        {
            // Two's complement: the most negative LONG stays itself.
            CValue& value = sp[-1];
            value.ReplaceNumber(EPrimitiveType::Long,
                            static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value.RawNumber())));
            break;
        }
        case EOpcode::NegateSingle:
            sp[-1].ReplaceSingle(-sp[-1].RawSingle());
            break;
        case EOpcode::NotIntegral:
            // The complement of a 16-bit value stays within 16 bits: ~x is -x - 1.
            sp[-1].ReplaceNumber(sp[-1].Type(), ~sp[-1].RawNumber());
            break;
        case EOpcode::UnaryGeneric:
        {
            std::optional<CValue> result =
                evaluator.UnaryOperator(static_cast<Program::EUnaryOperator>(operation.mA), sp[-1]);
            if (!result)
            {
                return Fail(*frame, pc, sp);
            }
            sp[-1] = std::move(*result);
            break;
        }

        case EOpcode::Builtin:
        {
            CValue result;
            const std::span<const CValue> arguments(sp - operation.mC, operation.mC);
            if (!evaluator.BuiltinFunction(static_cast<Program::EBuiltinFunction>(operation.mA), arguments, result))
            {
                // INKEY$ without a key: the same call is made again when the run resumes.
                return mCore.mError ? Fail(*frame, pc, sp) : Leave(*frame, pc - 1, sp, EExit::Waiting);
            }
            sp -= operation.mC;
            *sp++ = std::move(result);
            break;
        }
        case EOpcode::Chr:
        {
            const std::int32_t code = sp[-1].RawNumber();
            if (code < 0 || code > 255)
            {
                return Fail(*frame, pc, sp, "Illegal function call");
            }
            sp[-1] = CValue::OneByte(static_cast<std::uint8_t>(code));
            break;
        }
        case EOpcode::CallFunction:
        case EOpcode::CallSub:
            if (--budget < 0) [[unlikely]]
            {
                // Stopped before the call: it is made when the run goes on.
                return Leave(*frame, pc - 1, sp, EExit::Spent);
            }
            // The caller goes on after the call, its arguments taken off its operands.
            Save(*frame, pc, sp - operation.mC);
            if (!Call(sp - operation.mC, operation.mA, operation.mC))
            {
                return Fail(*frame, pc, sp);
            }
            QB_ENTER
            break;

        case EOpcode::Jump:
            QB_JUMP
            break;
        case EOpcode::JumpIfZero:
            if ((--sp)->RawNumber() == 0)
            {
                QB_JUMP
            }
            break;
        case EOpcode::JumpIfNotZero:
            if ((--sp)->RawNumber() != 0)
            {
                QB_JUMP
            }
            break;
#define QB_JUMP_UNLESS(aHolds)                                                                               \
    {                                                                                                        \
        const std::int32_t left = sp[-1].RawNumber();                                                        \
        const std::int32_t right = sp[-2].RawNumber();                                                       \
        sp -= 2;                                                                                             \
        if (!(aHolds))                                                                                       \
        {                                                                                                    \
            QB_JUMP                                                                                          \
        }                                                                                                    \
        break;                                                                                               \
    }
        case EOpcode::JumpUnlessEqual:
            QB_JUMP_UNLESS(left == right)
        case EOpcode::JumpUnlessNotEqual:
            QB_JUMP_UNLESS(left != right)
        case EOpcode::JumpUnlessLess:
            QB_JUMP_UNLESS(left < right)
        case EOpcode::JumpUnlessLessOrEqual:
            QB_JUMP_UNLESS(left <= right)
        case EOpcode::JumpUnlessGreater:
            QB_JUMP_UNLESS(left > right)
        case EOpcode::JumpUnlessGreaterOrEqual:
            QB_JUMP_UNLESS(left >= right)
#undef QB_JUMP_UNLESS
        case EOpcode::JumpUnlessConstant:
            if (!Holds(operation.mD, (--sp)->RawNumber(), operation.mC))
            {
                QB_JUMP
            }
            break;
        case EOpcode::JumpUnlessLocalConstant:
            if (!Holds(operation.mD, locals->Compiled(operation.mB).Own(0).RawNumber(), operation.mC))
            {
                QB_JUMP
            }
            break;
        case EOpcode::JumpUnlessParameterConstant:
        {
            const CValue* bound = frame->mParameterSlots[operation.mE];
            if (bound == nullptr) [[unlikely]]
            {
                const Program::CVariableUnit& unit = code->Variable(operation.mB);
                bound = mCore.mVariables.FindValue(unit.Name(), {}, unit.RecordOffset());
                if (bound == nullptr)
                {
                    return Fail(*frame, pc, sp);
                }
            }
            if (!Holds(operation.mD, bound->RawNumber(), operation.mC))
            {
                QB_JUMP
            }
            break;
        }
        case EOpcode::ForTestLocal:
        {
            const CValue* slots = frame->mStack.data() + operation.mB;
            const std::int64_t value = locals->Compiled(operation.mC).Own(0).RawNumber();
            const std::int64_t step = slots[2].RawNumber();
            if ((step > 0 && value > slots[1].RawNumber()) || (step < 0 && value < slots[1].RawNumber()))
            {
                QB_JUMP
            }
            break;
        }
        case EOpcode::ForNextLocal:
        {
            const CValue* slots = frame->mStack.data() + operation.mB;
            CValue& variable = locals->Compiled(operation.mC).Own(0);
            const std::int64_t step = slots[2].RawNumber();
            const std::int64_t value = variable.RawNumber() + step;
            if (variable.Type() == EPrimitiveType::Integer ? !CNumberRules::FitsInteger(value)
                                                           : !CNumberRules::FitsLong(value))
            {
                return Fail(*frame, pc, sp, variable.Type() == EPrimitiveType::Integer ? CNumberRules::IntegerOverflow
                                                                       : CNumberRules::LongOverflow);
            }
            variable.ReplaceNumber(variable.Type(), static_cast<std::int32_t>(value));
            if (!((step > 0 && value > slots[1].RawNumber()) || (step < 0 && value < slots[1].RawNumber())))
            {
                QB_JUMP
            }
            break;
        }
        case EOpcode::ForTestLocalSingle:
        {
            const CValue* slots = frame->mStack.data() + operation.mB;
            const float value = locals->Compiled(operation.mC).Own(0).RawSingle();
            const float step = slots[2].RawSingle();
            if ((step > 0 && value > slots[1].RawSingle()) || (step < 0 && value < slots[1].RawSingle()))
            {
                QB_JUMP
            }
            break;
        }
        case EOpcode::ForNextLocalSingle:
        {
            const CValue* slots = frame->mStack.data() + operation.mB;
            CValue& variable = locals->Compiled(operation.mC).Own(0);
            const float step = slots[2].RawSingle();
            const float value = variable.RawSingle() + step;
            variable.ReplaceSingle(value);
            if (!((step > 0 && value > slots[1].RawSingle()) || (step < 0 && value < slots[1].RawSingle())))
            {
                QB_JUMP
            }
            break;
        }
        case EOpcode::ForTest:
        {
            const CValue* slots = frame->mStack.data() + operation.mB;
            const CValue* variable = mCore.mVariables.FindSlot(slots[0].Reference());
            if (variable == nullptr)
            {
                return Fail(*frame, pc, sp);
            }
            if (LoopFinished(*variable, slots))
            {
                QB_JUMP
            }
            break;
        }
        case EOpcode::ForNext:
        {
            const CValue* slots = frame->mStack.data() + operation.mB;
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
            break;
        }
        case EOpcode::SetScratch:
            frame->mStack[static_cast<std::size_t>(operation.mB)] = std::move(*--sp);
            break;
        case EOpcode::SetForStep:
            if (IsZero(sp[-1]))
            {
                return Fail(*frame, pc, sp, "FOR loop with a STEP of 0.");
            }
            frame->mStack[static_cast<std::size_t>(operation.mB)] = std::move(*--sp);
            break;
        case EOpcode::AssignScratchTarget:
            if (!mCore.mVariables.Assign(frame->mStack[static_cast<std::size_t>(operation.mB)].Reference(),
                                         std::move(sp[-1])))
            {
                return Fail(*frame, pc, sp);
            }
            --sp;
            break;
        case EOpcode::CaseTest:
        {
            CValue& value = sp[-1];
            if (!evaluator.BinaryOperator(frame->mStack[static_cast<std::size_t>(operation.mB)], value,
                                          static_cast<Program::EBinaryOperator>(operation.mA),
                                          EPrimitiveType::Integer, value))
            {
                return Fail(*frame, pc, sp);
            }
            break;
        }
        case EOpcode::Return:
            if (mCore.mStack.size() == 1)
            {
                // The program has ended; the main frame stays, and so does its place.
                return Leave(*frame, pc - 1, sp, EExit::Ended);
            }
            Return();
            QB_ENTER
            break;
        case EOpcode::Breakpoint:
        {
            const auto& instructions = code->Procedure().Instructions();
            const std::int32_t offset = static_cast<std::int32_t>(pc - 1 - operations);
            mCore.mBreakpointLog.Hit(*instructions[static_cast<std::size_t>(code->InstructionAt(offset))],
                                     frame->Variables());
            return Leave(*frame, pc - 1, sp, EExit::Stopped);
        }
        case EOpcode::Statement:
        {
            const auto& instruction = *code->Procedure().Instructions()[static_cast<std::size_t>(operation.mA)];
            if (!CStatements::Run(mCore, instruction, std::span(sp - operation.mC, operation.mC)))
            {
                return Fail(*frame, pc, sp);
            }
            sp -= operation.mC;
            break;
        }
        default:
            // Every opcode has its case above; saying so spares each dispatch a range check.
            __builtin_unreachable();
        }
    }
#undef QB_JUMP
#undef QB_ENTER
}

} // namespace QBasic::Interpreter::Machine
