#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Program/CName.h"
#include "qbasic/Program/CReference.h"
#include "qbasic/Program/CType.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Instructions/EExtensionCommand.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace QBasic::Program
{
class CExpression;
class IInstruction;
} // namespace QBasic::Program

namespace QBasic::System
{
class IFileSystem;
class IGraphics;
} // namespace QBasic::System

namespace QBasic::Interpreter
{

class CEvaluator;

// The subscripts of an element, as numbers: the first mCount of mValues (the parser allows
// at most CReference::MaxSubscripts).
struct CSubscripts
{
    std::array<std::int32_t, Program::CReference::MaxSubscripts> mValues;
    std::size_t mCount = 0;

    std::span<const std::int32_t> Values() const { return {mValues.data(), mCount}; }
};

// The services the interpreter core offers to the instruction interpreters, the
// expression interpreter, the file system and the graphics device. Everything
// returns at once; run-time errors are reported with SetError and a false or null
// result, never by throwing. Values are passed by value or const reference: a
// CValue is a small value type (see CValue).
class IInterpreterState
{
public:
    virtual ~IInterpreterState() = default;

    virtual CEvaluator& GetEvaluator() = 0;
    // The instruction being executed in the current frame.
    virtual const Program::IInstruction& GetInstruction() const = 0;
    // 0 when the instruction starts, +1 per completed expression.
    virtual std::int32_t GetInstructionStage() const = 0;
    // A jump within the current procedure, taken when the current instruction completes.
    virtual void NextInstruction(std::int32_t aNextInstruction) = 0;
    // Evaluates aExpression for the current instruction: true when its value is
    // ready (GetExpressionResult); false when suspended (aBlocking true: waiting
    // for a key; false: a user FUNCTION call was started) or failed (error set).
    virtual bool Expression(const Program::CExpression& aExpression, bool& aBlocking) = 0;
    // The value of the expression that completed last.
    virtual const Program::CValue& GetExpressionResult() const = 0;
    // The subscripts of an assignment target (a variable unit taken as a reference) whose
    // subscripts cannot suspend, evaluated at once into aSubscripts. False after an error.
    virtual bool TargetSubscripts(const Program::CExpression& aTarget, CSubscripts& aSubscripts) = 0;
    // Stores aValue in that target, found now as a reference taken with the subscripts would
    // find it: no reference is built. Writing the running FUNCTION's own name sets its
    // result. False after an error.
    virtual bool Assign(const Program::CExpression& aTarget, const CSubscripts& aSubscripts,
                        const Program::CValue& aValue) = 0;
    // The whole assignment of aValue to such a target in one go, when the value cannot
    // suspend either: the subscripts, the value, then the slot, as above. False after an error.
    virtual bool AssignStraight(const Program::CExpression& aTarget, const Program::CExpression& aValue) = 0;
    // Requests a call of the SUB or FUNCTION of that index in the program with one value
    // per parameter (a Reference or ArrayReference for a by-reference argument); the core
    // starts it after the caller returns. The values are copied. False after an error: the
    // procedure was declared but has no body.
    virtual bool CallProcedure(std::int32_t aProcedureIndex, std::span<const Program::CValue> aArguments) = 0;
    // The result of the FUNCTION the current frame called last; never null. It is handed
    // over, not copied: ask once per call.
    virtual Program::CValue GetFunctionResult() = 0;
    // Runs an extension command with its arguments' values (EExtensionCommand lists
    // them); they reach the host. False after a run-time error (a malformed tune).
    virtual bool ExtensionCommand(Program::EExtensionCommand aCommand,
                                  std::span<const Program::CValue> aArguments) = 0;
    // A reference to the whole array aName in the current frame (or the shared
    // variables when aName.Shared()).
    virtual Program::CReference TakeArrayReference(const Program::CName& aName, const Program::CType& aType) = 0;
    // A reference to one slot of aName: subscripts (empty for a scalar), record
    // leaf (0 otherwise), and the type of what is designated. aName and aType
    // must belong to the program (CReference borrows them).
    virtual Program::CReference TakeReference(const Program::CName& aName,
                                              std::span<const std::int32_t> aSubscripts,
                                              std::int32_t aRecordOffset, const Program::CType& aType) = 0;
    // The value stored in the designated slot, without following a stored
    // reference; null for the running FUNCTION's own name, or after an error.
    virtual Program::CValue ReadTarget(const Program::CReference& aReference) = 0;
    // The slot that holds the designated variable's value, following one stored Reference
    // or ArrayReference (a by-reference parameter); null after an error. Valid until frames
    // are pushed or popped or an array is resized: a loop steps its variable in place.
    virtual Program::CValue* VariableSlot(const Program::CReference& aReference) = 0;
    // Stores aValue, following a stored reference like VariableSlot; writing the
    // running FUNCTION's own name sets its result. False after an error.
    virtual bool WriteVariable(const Program::CReference& aTarget, const Program::CValue& aValue) = 0;
    // REDIM: new element counts per dimension. False after an error.
    virtual bool ResizeArray(const Program::CName& aName, std::span<const std::int32_t> aNewDimensions) = 0;
    // The current frame's scratch slots (FOR limits and steps, SELECT values).
    virtual void SetStack(std::int32_t aOffset, Program::CValue aValue) = 0;
    virtual const Program::CValue& GetStack(std::int32_t aOffset) const = 0;
    virtual System::IFileSystem& FileSystem() = 0;
    virtual System::IGraphics& Graphics() = 0;
    // Records a run-time error; the caller then returns false or null.
    virtual void SetError(std::string_view aMessage) = 0;
    // Selects the variable DEF SEG designates; nullopt clears it.
    virtual void SetDefSeg(std::optional<Program::CReference> aReference) = 0;
    // Writes bytes into the DEF SEG variable (BLOAD). False after an error.
    virtual bool WriteData(CByteView aData) = 0;
    // Writes bytes into the designated variable's byte view (GET). False after an error.
    virtual bool WriteData(CByteView aData, const Program::CReference& aReference) = 0;
    // The first aByteSize bytes of the designated variable's byte view, into aData
    // (its capacity is reused, so repeated reads do not allocate). False after an error.
    virtual bool ReadData(const Program::CReference& aReference, std::int32_t aByteSize, CByteString& aData) = 0;
    // The bytes the designated variable occupies: the current length of a String,
    // otherwise its type's ByteSize; -1 after an error (a record that holds a
    // STRING has no byte size).
    virtual std::int32_t ValueSize(const Program::CReference& aTarget) = 0;
};

} // namespace QBasic::Interpreter
