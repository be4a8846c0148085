/*
 * Stands in for the interpreter when the file system and the graphics device are tested. SetError
 * appends every message to mErrors for the test to inspect, and ReadData maps a reference onto the
 * single CVariable that mVariable points at. Every other interface method throws the logic_error
 * built by Unexpected, so a device that reaches into evaluation, assignment, procedure calls, the
 * stack or the other devices fails the test at once instead of getting a default value. A test
 * must set mVariable before anything calls ReadData, because ReadData uses the pointer directly.
 */
#pragma once

#include "qbasic/Interpreter/CVariable.h"
#include "qbasic/Interpreter/IInterpreterState.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace QBasic::System
{

// The interpreter as the file system and the graphics device see it: errors are recorded,
// and the byte view of a reference reads the one variable the test supplies (the reference's
// subscripts select the start slot). Everything else is not theirs to call.
class FakeInterpreterState final : public Interpreter::IInterpreterState
{
public:
    void SetError(std::string_view aMessage) override { mErrors.emplace_back(aMessage); }
    // The reference's subscripts and record offset choose the start slot in mVariable through
    // GetOffset. Either no offset or a failed read of aByteSize bytes from that slot records the
    // same error and returns false, so each failed read leaves exactly one message.
    bool ReadData(const Program::CReference& aReference, std::int32_t aByteSize, CByteString& aData) override
    {
        const std::optional<std::int32_t> start =
            mVariable->GetOffset(aReference.Subscripts(), aReference.RecordOffset());
        // The || short-circuits, so *start is only read when GetOffset produced a value.
        if (!start || !mVariable->ReadData(*start, aByteSize, aData))
        {
            SetError("Reading binary data from variable failed (buffer overflow).");
            return false;
        }
        return true;
    }

    Interpreter::CEvaluator& GetEvaluator() override { throw Unexpected(); }
    const Program::IInstruction& GetInstruction() const override { throw Unexpected(); }
    std::int32_t GetInstructionStage() const override { throw Unexpected(); }
    void NextInstruction(std::int32_t) override { throw Unexpected(); }
    bool Expression(const Program::CExpression&, bool&) override { throw Unexpected(); }
    const Program::CValue& GetExpressionResult() const override { throw Unexpected(); }
    bool TargetSubscripts(const Program::CExpression&, Interpreter::CSubscripts&) override { throw Unexpected(); }
    bool Assign(const Program::CExpression&, const Interpreter::CSubscripts&, const Program::CValue&) override
    {
        throw Unexpected();
    }
    bool AssignStraight(const Program::CExpression&, const Program::CExpression&) override
    {
        throw Unexpected();
    }
    bool CallProcedure(std::int32_t, std::span<const Program::CValue>) override
    {
        throw Unexpected();
    }
    Program::CValue GetFunctionResult() override { throw Unexpected(); }
    bool ExtensionCommand(Program::EExtensionCommand, std::span<const Program::CValue>) override
    {
        throw Unexpected();
    }
    Program::CReference TakeArrayReference(const Program::CName&, const Program::CType&) override
    {
        throw Unexpected();
    }
    Program::CReference TakeReference(const Program::CName&, std::span<const std::int32_t>, std::int32_t,
                                      const Program::CType&) override
    {
        throw Unexpected();
    }
    Program::CValue ReadTarget(const Program::CReference&) override { throw Unexpected(); }
    Program::CValue* VariableSlot(const Program::CReference&) override { throw Unexpected(); }
    bool WriteVariable(const Program::CReference&, const Program::CValue&) override { throw Unexpected(); }
    bool ResizeArray(const Program::CName&, std::span<const std::int32_t>) override { throw Unexpected(); }
    void SetStack(std::int32_t, Program::CValue) override { throw Unexpected(); }
    const Program::CValue& GetStack(std::int32_t) const override { throw Unexpected(); }
    IFileSystem& FileSystem() override { throw Unexpected(); }
    IGraphics& Graphics() override { throw Unexpected(); }
    void SetDefSeg(std::optional<Program::CReference>) override { throw Unexpected(); }
    bool WriteData(CByteView) override { throw Unexpected(); }
    bool WriteData(CByteView, const Program::CReference&) override { throw Unexpected(); }
    std::int32_t ValueSize(const Program::CReference&) override { throw Unexpected(); }

    // Public so that a test can assert after a run that it is empty or holds a given message.
    std::vector<std::string> mErrors;
    // The variable that references designate.
    Interpreter::CVariable* mVariable = nullptr;

private:
    // Returns the exception rather than throwing it, so every override can be written as the
    // single expression throw Unexpected(), whatever its return type, with no dummy return value.
    static std::logic_error Unexpected()
    {
        return std::logic_error("not used by the file system or graphics");
    }
};

} // namespace QBasic::System
