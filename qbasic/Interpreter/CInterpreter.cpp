#include "qbasic/Interpreter/CInterpreter.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/CBinaryLayout.h"
#include "qbasic/Interpreter/Machine/CMachine.h"
#include "qbasic/Program/CProcedureInfo.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "qbasic/Program/InitialValue.h"
#include "qbasic/Program/Instructions/IInstruction.h"
#include "qbasic/Program/Limits.h"
#include "util/Contracts.h"

#include <algorithm>
#include <charconv>

namespace QBasic::Interpreter
{

using Program::CReference;
using Program::CValue;
using Program::EPrimitiveType;

CInterpreter::CInterpreter(IFileSystemExternal& aFileSystemExternal, IGraphicsExternal& aGraphicsExternal,
                           IInputExternal& aInputExternal, ISoundExternal& aSoundExternal,
                           Program::CProgramPtr aProgram, IInterpreterLog& aLog, std::string aCommandLine)
    : mProgram(std::move(aProgram)), mEvaluator(*this), mFileSystem(aFileSystemExternal, *this),
      mGraphics(aGraphicsExternal, *this, *this), mSound(aSoundExternal, *this), mInputExternal(aInputExternal),
      mLog(aLog), mCommandLine(CCP437Encoder().Encode(aCommandLine)),
      mSharedVariables(mProgram->SharedVariables(), &mArrayBudget)
{
    mStack.push_back(std::make_unique<CStackFrame>(mProgram->MainProcedure(), nullptr, &mArrayBudget));
    for (std::int32_t index = 0; index < mProgram->ProcedureCount(); ++index)
    {
        const Program::CProcedure* procedure = mProgram->Procedure(index);
        mFramePools.push_back(procedure == nullptr ? nullptr
                                                   : std::make_unique<CFramePool>(*procedure, &mArrayBudget));
    }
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
    return mRefusedArray != nullptr ? mRefusedArray->Line() : GetInstruction().Line();
}

std::int32_t CInterpreter::ErrorPos() const
{
    return mRefusedArray != nullptr ? mRefusedArray->Pos() : GetInstruction().Pos();
}

void CInterpreter::ReportRefusedArray()
{
    mRefusedArray = mArrayBudget.Refused();
    mArrayBudget.ClearRefused();
    SetError("Out of memory.");
}

void CInterpreter::AddBreakpoint(std::int32_t aLine)
{
    mMachine->AddBreakpoint(aLine);
}

bool CInterpreter::Step(std::int64_t aInstructionBudget)
{
    mRunning = false;
    return mMachine->Run(aInstructionBudget);
}

void CInterpreter::BreakpointHit(const Program::IInstruction& aInstruction)
{
    // Lines are shown 1-based, as in every other message that names a source line.
    mLog.TraceLog("Breakpoint at line " + std::to_string(aInstruction.Line() + 1));
    mLog.TraceLog("Variables:");
    const CVariableCollection& variables = CurrentVariables();
    for (std::int32_t slot = 0; slot < variables.Size(); ++slot)
    {
        const auto values = variables.Variable(slot).Values();
        const std::string text = values.empty() || values.front().IsNull() ? "" : ShowValue(values.front());
        mLog.TraceLog(variables.Table().Identifier(slot).Identifier() + ": " + text);
    }
}

const Program::IInstruction& CInterpreter::GetInstruction() const
{
    const Program::IInstruction* instruction = CurrentFrame().mInstruction;
    Util::Require(instruction != nullptr, "a current instruction");
    return *instruction;
}

bool CInterpreter::ExtensionCommand(Program::EExtensionCommand aCommand, std::span<const CValue> aArguments)
{
    switch (aCommand)
    {
    case Program::EExtensionCommand::KeyRate:
        Util::Require(aArguments.size() == 1 || aArguments.size() == 2, "QB.KEYRATE has one or two arguments");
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
        return mSound.Music(aArguments[0].StringValue(),
                            aArguments.size() == 2 ? aArguments[1].StringValue() : "");
    case Program::EExtensionCommand::Sound:
        Util::Require(aArguments.size() == 2, "QB.SOUND has two arguments");
        return mSound.Sound(aArguments[0].IntegralValue(), aArguments[1].SingleValue());
    }
    Util::FailContract("a known extension command", std::source_location::current());
}

CReference CInterpreter::TakeArrayReference(const Program::CName& aName, const Program::CType& aType)
{
    const std::int32_t frame = aName.Shared() ? -1 : static_cast<std::int32_t>(mStack.size()) - 1;
    return Resolve(CReference(aName, frame, {}, 0, aType));
}

CReference CInterpreter::TakeReference(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                                       std::int32_t aRecordOffset, const Program::CType& aType)
{
    const std::int32_t frame = aName.Shared() ? -1 : static_cast<std::int32_t>(mStack.size()) - 1;
    CReference reference(aName, frame, aSubscripts, aRecordOffset, aType);
    if (IsFunctionResult(aName))
    {
        return reference;
    }
    return Resolve(reference);
}

bool CInterpreter::WriteVariable(const CReference& aTarget, const CValue& aValue)
{
    if (IsFunctionResult(aTarget.Name()))
    {
        CallerResult() = aValue;
        return true;
    }
    CValue* slot = FindSlot(aTarget);
    if (slot == nullptr)
    {
        return false;
    }
    Util::Require(slot->IsNull() || slot->Type() == aValue.Type(), "a value of the slot's type");
    *slot = aValue;
    return true;
}

bool CInterpreter::ResizeArray(const Program::CName& aName, std::span<const std::int32_t> aNewDimensions)
{
    const std::int32_t frame = aName.Shared() ? -1 : static_cast<std::int32_t>(mStack.size()) - 1;
    CVariableCollection* collection = Collection(aName, frame);
    Util::Require(collection != nullptr, "a REDIM of a declared array");
    CVariable* array = &collection->Variable(aName.Slot());
    if (array->IsArrayReference())
    {
        // An array parameter resizes the caller's array, which it designates.
        const CReference& target = array->Values().front().Reference();
        array = &Collection(target.Name(), target.StackFrame())->Variable(target.Name().Slot());
    }
    CVariable& variable = *array;
    if (variable.Dimensions().size() != aNewDimensions.size())
    {
        SetError("Wrong number of dimensions.");
        return false;
    }
    switch (variable.ResizeArray(aNewDimensions))
    {
    case CVariable::EResize::Resized:
        return true;
    case CVariable::EResize::InvalidCount:
        SetError("Subscript out of range.");
        return false;
    case CVariable::EResize::OutOfMemory:
        SetError("Out of memory.");
        return false;
    }
    Util::FailContract("a known outcome of REDIM", std::source_location::current());
}

std::uint64_t CInterpreter::FrameCall(std::int32_t aStackFrame) const
{
    Util::Require(aStackFrame >= 0 && static_cast<std::size_t>(aStackFrame) < mStack.size(), "a frame on the stack");
    return mStack[static_cast<std::size_t>(aStackFrame)]->mCall;
}

void CInterpreter::SetError(std::string_view aMessage)
{
    mError = true;
    mErrorMessage = aMessage;
}

void CInterpreter::SetDefSeg(std::optional<CReference> aReference)
{
    mDefSegReference = aReference;
    mDefSegCall = aReference && !aReference->Name().Shared() ? FrameCall(aReference->StackFrame()) : 0;
}

bool CInterpreter::WriteData(CByteView aData)
{
    // A DEF SEG that selected a local variable of a call that has returned no longer selects
    // anything, whatever frame has taken that call's place on the stack since.
    if (!mDefSegReference || Collection(mDefSegReference->Name(), mDefSegReference->StackFrame()) == nullptr ||
        (!mDefSegReference->Name().Shared() && FrameCall(mDefSegReference->StackFrame()) != mDefSegCall))
    {
        SetError("Attempting to write but Def Seg is not set.");
        return false;
    }
    return WriteData(aData, *mDefSegReference);
}

bool CInterpreter::WriteData(CByteView aData, const CReference& aReference)
{
    bool written = false;
    if (IsFunctionResult(aReference.Name()))
    {
        written = CBinaryLayout::Write(std::span(&FunctionResultSlot(), 1), aData);
    }
    else
    {
        std::int32_t start = 0;
        CVariable* variable = FindDataStart(aReference, start);
        if (variable == nullptr)
        {
            return false;
        }
        written = variable->WriteData(start, aData);
    }
    if (!written)
    {
        SetError("Writing binary data to variable failed (buffer overflow).");
        return false;
    }
    return true;
}

bool CInterpreter::ReadData(const CReference& aReference, std::int32_t aByteSize, CByteString& aData)
{
    bool read = false;
    if (IsFunctionResult(aReference.Name()))
    {
        read = CBinaryLayout::Read(std::span(&FunctionResultSlot(), 1), aByteSize, aData);
    }
    else
    {
        std::int32_t start = 0;
        const CVariable* variable = FindDataStart(aReference, start);
        if (variable == nullptr)
        {
            return false;
        }
        read = variable->ReadData(start, aByteSize, aData);
    }
    if (!read)
    {
        SetError("Reading binary data from variable failed (buffer overflow).");
        return false;
    }
    return true;
}

std::int32_t CInterpreter::ValueSize(const CReference& aTarget)
{
    const Program::CType& type = aTarget.Type();
    if (type.Type() == Program::EType::Primitive && type.PrimitiveType() == EPrimitiveType::String)
    {
        const CValue* value = FindSlot(aTarget);
        return value == nullptr ? -1 : static_cast<std::int32_t>(value->StringValue().size());
    }
    if (!type.HasByteSize())
    {
        SetError("A record with a STRING field cannot be transferred as binary data.");
        return -1;
    }
    return type.ByteSize();
}

bool CInterpreter::GetKey(EKey& aKey)
{
    if (!mKey)
    {
        mWaitingForKey = true;
        return false;
    }
    aKey = *mKey;
    mKey.reset();
    return true;
}

void CInterpreter::SetKey(EKey aKey)
{
    mWaitingForKey = false;
    mKey = aKey;
}

std::string CInterpreter::ShowValue(const CValue& aValue) const
{
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
        return std::to_string(aValue.IntegralValue()) + "(%)";
    case EPrimitiveType::Long:
        return std::to_string(aValue.IntegralValue()) + "(&)";
    case EPrimitiveType::Single:
    {
        // The shortest decimal that reads back as the same float.
        char text[32];
        const auto result = std::to_chars(std::begin(text), std::end(text), aValue.SingleValue());
        return std::string(text, result.ptr) + "(!)";
    }
    case EPrimitiveType::String:
        return "\"" + CCP437Encoder().Decode(aValue.StringValue()) + "\"";
    case EPrimitiveType::ArrayReference:
        return "arrayref to " + DeclaredIdentifier(aValue.Reference());
    case EPrimitiveType::Reference:
        return "ref to " + DeclaredIdentifier(aValue.Reference());
    }
    Util::FailContract("a known value kind", std::source_location::current());
}

bool CInterpreter::IsFunctionResult(const Program::CName& aName) const
{
    return aName.IsFunctionResult() && CurrentFrame().IsFunction();
}

CValue& CInterpreter::FunctionResultSlot()
{
    CValue& result = CallerResult();
    if (result.IsNull())
    {
        result = Program::InitialValue(CurrentFrame().Procedure().Info()->ReturnType()->PrimitiveType());
    }
    return result;
}

CReference CInterpreter::Resolve(const CReference& aReference) const
{
    const CVariableCollection* collection = Collection(aReference.Name(), aReference.StackFrame());
    if (collection == nullptr)
    {
        return aReference;
    }
    const CVariable& variable = collection->Variable(aReference.Name().Slot());
    if (!variable.HoldsReference())
    {
        return aReference;
    }
    const CValue& first = variable.Values().front();
    if (first.Type() == EPrimitiveType::ArrayReference)
    {
        const CReference& array = first.Reference();
        return CReference(array.Name(), array.StackFrame(), aReference.Subscripts(),
                          aReference.RecordOffset(), aReference.Type());
    }
    // A bound by-reference parameter.
    const CReference& target = first.Reference();
    return CReference(target.Name(), target.StackFrame(),
                      target.Subscripts().empty() ? aReference.Subscripts() : target.Subscripts(),
                      target.RecordOffset() + aReference.RecordOffset(), aReference.Type());
}

CValue* CInterpreter::FindReferencedValue(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                                          std::int32_t aRecordOffset)
{
    const CVariable& variable =
        (aName.Shared() ? mSharedVariables : CurrentFrame().Variables()).Variable(aName.Slot());
    const std::int32_t frame = aName.Shared() ? -1 : static_cast<std::int32_t>(mStack.size()) - 1;
    return FindSlot(Resolve(CReference(aName, frame, aSubscripts, aRecordOffset, *variable.Info().Type())));
}

CValue* CInterpreter::FindTarget(const Program::CName& aName, std::span<const std::int32_t> aSubscripts,
                                 std::int32_t aRecordOffset)
{
    if (IsFunctionResult(aName))
    {
        return &CallerResult();
    }
    return FindValue(aName, aSubscripts, aRecordOffset);
}

CVariable* CInterpreter::FindDataStart(const CReference& aReference, std::int32_t& aStartSlot)
{
    const CReference reference = Resolve(aReference);
    CVariableCollection* collection = Collection(reference.Name(), reference.StackFrame());
    CVariable* variable = collection == nullptr ? nullptr : &collection->Variable(reference.Name().Slot());
    const std::optional<std::int32_t> start =
        variable == nullptr ? std::nullopt
                            : variable->GetOffset(reference.Subscripts(), reference.RecordOffset());
    if (!start)
    {
        SetError("Subscript out of range.");
        return nullptr;
    }
    aStartSlot = *start;
    return variable;
}

std::string CInterpreter::DeclaredIdentifier(const CReference& aReference) const
{
    const CVariableCollection* collection = Collection(aReference.Name(), aReference.StackFrame());
    if (collection == nullptr)
    {
        return aReference.Name().Identifier().Identifier();
    }
    return collection->Table().Identifier(aReference.Name().Slot()).Identifier();
}

} // namespace QBasic::Interpreter
