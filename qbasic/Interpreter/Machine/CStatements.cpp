/*
 * Carries out the flat-code statements that reach beyond the machine's own operands: files, the
 * graphics device, ports, DEF SEG and the byte view, extension commands, REDIM and the MID$
 * statement. CStatements::Run switches on the instruction's kind and reads the already evaluated
 * operands by position, as numbers, strings or References. It hands them to the interpreter's file
 * system, graphics, byte transfer or variable addressing, and passes their success back as its
 * result. Errors found here are set on the interpreter as the error sink before false is returned.
 * Any other kind ends in a contract failure.
 */
#include "qbasic/Interpreter/Machine/CStatements.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Interpreter/CPorts.h"
#include "qbasic/Program/Instructions/CExtensionCommandInstruction.h"
#include "qbasic/Program/Instructions/CFileOpenInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsLineInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsPutInstruction.h"
#include "qbasic/Program/Instructions/CRedimInstruction.h"
#include "qbasic/System/IFileSystem.h"
#include "qbasic/System/IGraphics.h"
#include "util/Contracts.h"

#include <array>

namespace QBasic::Interpreter::Machine
{

using Program::CValue;
using Program::EInstructionKind;

namespace
{

// Unchecked cast: callers use it only inside the case for the instruction's Kind, which picks the
// matching TInstruction.
template <class TInstruction> const TInstruction& As(const Program::IInstruction& aInstruction)
{
    return static_cast<const TInstruction&>(aInstruction);
}

// MID$(target, start) = replacement: the bytes from start on are replaced, the length kept.
// The start is 0-based here and may be any LONG less one.
bool Mid(CVariableAddressing& aVariables, System::IErrorSink& aErrors, const Program::CReference& aTarget,
         std::int64_t aStart, const CByteString& aReplacement)
{
    const CValue* target = aVariables.FindSlot(aTarget);
    // No target slot: false is returned without setting an error here.
    if (target == nullptr)
    {
        return false;
    }
    CByteString text = target->StringValue();
    // The sum is taken in 64 bits, so a start near the LONG limit cannot wrap. For example, text
    // "HELLO" with start 3 and "XY" gives 3 + 2 = 5, which is not above 5, so the result is
    // "HELXY". With "XYZ" the sum is 6, which is above 5, so it fails.
    if (aStart < 0 || aStart + static_cast<std::int64_t>(aReplacement.size()) > static_cast<std::int64_t>(text.size()))
    {
        aErrors.SetError("Invalid substring range.");
        return false;
    }
    text.replace(static_cast<std::size_t>(aStart), aReplacement.size(), aReplacement);
    // The edited copy goes back through Assign rather than into the slot FindSlot returned.
    return aVariables.Assign(aTarget, CValue::String(std::move(text)));
}

// The bytes of one variable into another: a whole-record assignment.
bool CopyRecord(CByteTransfer& aBytes, const Program::CReference& aTarget, const Program::CReference& aSource)
{
    // The target's size is the count read from the source. A negative size ends the copy before
    // any read or write.
    const std::int32_t size = aBytes.ValueSize(aTarget);
    CByteString data;
    return size >= 0 && aBytes.ReadData(aSource, size, data) && aBytes.Write(data, aTarget);
}

// REDIM: the array (or the caller's, for an array parameter) takes aDimensions' element
// counts, its values back to their initial ones.
bool Redim(CVariableAddressing& aVariables, System::IErrorSink& aErrors, const Program::CName& aName,
           std::span<const std::int32_t> aDimensions)
{
    CVariable& array = aVariables.FindArray(aName);
    // REDIM keeps the array's number of dimensions and only changes the element counts.
    if (array.Dimensions().size() != aDimensions.size())
    {
        aErrors.SetError("Wrong number of dimensions.");
        return false;
    }
    switch (array.ResizeArray(aDimensions))
    {
    case CVariable::EResize::Resized:
        return true;
    case CVariable::EResize::InvalidCount:
        aErrors.SetError(CVariableAddressing::SubscriptOutOfRange);
        return false;
    case CVariable::EResize::OutOfMemory:
        aErrors.SetError("Out of memory.");
        return false;
    }
    // Reached only if ResizeArray returns an outcome that none of the cases above handles.
    Util::FailContract("a known outcome of REDIM", std::source_location::current());
}

} // namespace

bool CStatements::Run(CInterpreter& aState, const Program::IInstruction& aInstruction,
                      std::span<const CValue> aOperands)
{
    // Operands are read by index in the order the instruction names them. number gives an
    // operand's integral value, and reference gives the Reference it holds.
    const auto number = [aOperands](std::size_t aIndex) { return aOperands[aIndex].IntegralValue(); };
    const auto reference = [aOperands](std::size_t aIndex) -> const Program::CReference&
    { return aOperands[aIndex].Reference(); };
    CByteString data;
    switch (aInstruction.Kind())
    {
    case EInstructionKind::Assignment:
        return CopyRecord(aState.mBytes, reference(0), reference(1));
    case EInstructionKind::BLoad:
        // The file name is turned from its CP437 bytes into text; the loaded bytes are written at
        // the current DEF SEG.
        return aState.FileSystem().BLoad(CCP437Encoder().Decode(aOperands[0].StringValue()), data) &&
               aState.mBytes.WriteDefSeg(data);
    case EInstructionKind::DefSeg:
        // DEF SEG with no operand passes an empty optional rather than a Reference.
        aState.mBytes.SetDefSeg(aOperands.empty() ? std::nullopt : std::optional(reference(0)));
        return true;
    case EInstructionKind::ExtensionCommand:
        return aState.ExtensionCommand(As<Program::CExtensionCommandInstruction>(aInstruction).Command(),
                                       aOperands);
    case EInstructionKind::FileClose:
        return aState.FileSystem().Close(number(0));
    case EInstructionKind::FileGet:
    {
        // Operand 0 is the file number and operand 1 the variable; the variable's size is the
        // number of bytes read.
        const std::int32_t size = aState.mBytes.ValueSize(reference(1));
        return size >= 0 && aState.FileSystem().Get(number(0), size, data) &&
               aState.mBytes.Write(data, reference(1));
    }
    case EInstructionKind::FileLineInput:
        return aState.FileSystem().ReadLine(number(0), data) &&
               aState.mVariables.Assign(reference(1), CValue::String(std::move(data)));
    case EInstructionKind::FileOpen:
        // Here the name is operand 0 and the file number operand 1, the reverse of the other file
        // statements.
        return aState.FileSystem().Open(number(1), As<Program::CFileOpenInstruction>(aInstruction).Mode(),
                                        CCP437Encoder().Decode(aOperands[0].StringValue()));
    case EInstructionKind::FilePut:
    {
        const std::int32_t size = aState.mBytes.ValueSize(reference(1));
        return size >= 0 && aState.mBytes.ReadData(reference(1), size, data) &&
               aState.FileSystem().Put(number(0), data);
    }
    case EInstructionKind::FileSeek:
        return aState.FileSystem().Seek(number(0), number(1));
    case EInstructionKind::GraphicsLine:
        return aState.Graphics().Line(number(0), number(1), number(2), number(3), number(4),
                                      As<Program::CGraphicsLineInstruction>(aInstruction).Type());
    case EInstructionKind::GraphicsPut:
        return aState.Graphics().Put(number(0), number(1), reference(2),
                                     As<Program::CGraphicsPutInstruction>(aInstruction).Operation());
    case EInstructionKind::Mid:
        // The 1-based start becomes 0-based in 64 bits, so a start of 1 gives 0 and the lowest
        // LONG does not overflow.
        return Mid(aState.mVariables, aState, reference(0), std::int64_t{number(1)} - 1,
                   aOperands[2].StringValue());
    case EInstructionKind::Out:
        return CPorts::Out(aState.Graphics(), aState, number(0), number(1));
    case EInstructionKind::Redim:
    {
        // The bound is an INTEGER, so the count cannot overflow.
        const std::array<std::int32_t, 1> dimensions = {number(0) + 1};
        // A single count is passed, so an array with more than one dimension fails with "Wrong
        // number of dimensions."; a bound of 10 gives 11 elements.
        return Redim(aState.mVariables, aState, As<Program::CRedimInstruction>(aInstruction).Name(),
                     dimensions);
    }
    default:
        // The compiler hands only the kinds above to this function.
        Util::FailContract("a statement of the machine's services", std::source_location::current());
    }
}

} // namespace QBasic::Interpreter::Machine
