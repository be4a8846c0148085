#pragma once

#include "qbasic/Interpreter/Machine/SOperation.h"
#include "qbasic/Program/CProcedure.h"
#include "qbasic/Program/CProcedureInfo.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/InitialValue.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace QBasic::Interpreter::Machine
{

// A procedure lowered into flat code by CCompiler: the operations, and the tables their
// fields index. Instruction i of the procedure starts at operation InstructionStart(i); the
// code ends with a Return, which is also where a jump to the end of the procedure lands.
class CCompiledProcedure
{
public:
    explicit CCompiledProcedure(const Program::CProcedure& aProcedure)
        : mProcedure(&aProcedure), mInitialResult(InitialResultOf(aProcedure))
    {
    }

    const Program::CProcedure& Procedure() const { return *mProcedure; }
    const SOperation* Code() const { return mCode.data(); }
    std::int32_t CodeSize() const { return static_cast<std::int32_t>(mCode.size()); }
    const Program::CValue& Constant(std::int32_t aIndex) const { return mConstants[static_cast<std::size_t>(aIndex)]; }
    const Program::CVariableUnit& Variable(std::int32_t aIndex) const
    {
        return *mVariables[static_cast<std::size_t>(aIndex)];
    }
    // What a FUNCTION returns when it assigns no result, the value its result slot starts
    // with; null for a SUB and the main code.
    const Program::CValue& InitialResult() const { return mInitialResult; }
    // The most operands the procedure's code holds on the stack at once.
    std::int32_t MaxOperands() const { return mMaxOperands; }
    std::int32_t InstructionStart(std::int32_t aInstruction) const
    {
        return mInstructionStarts[static_cast<std::size_t>(aInstruction)];
    }
    // The index of the instruction whose code holds the operation at aOffset.
    std::int32_t InstructionAt(std::int32_t aOffset) const
    {
        const auto after = std::upper_bound(mInstructionStarts.begin(), mInstructionStarts.end(), aOffset);
        return static_cast<std::int32_t>(after - mInstructionStarts.begin()) - 1;
    }
    // Replaces the first operation of instruction aInstruction by a Breakpoint.
    void SetBreakpoint(std::int32_t aInstruction) { mCode[static_cast<std::size_t>(InstructionStart(aInstruction))].mOpcode = EOpcode::Breakpoint; }

private:
    friend class CCompiler;

    static Program::CValue InitialResultOf(const Program::CProcedure& aProcedure)
    {
        const Program::CProcedureInfo* info = aProcedure.Info();
        return info == nullptr || info->ReturnType() == nullptr
                   ? Program::CValue()
                   : Program::InitialValue(info->ReturnType()->PrimitiveType());
    }

    const Program::CProcedure* mProcedure;
    Program::CValue mInitialResult;
    std::vector<SOperation> mCode;
    std::vector<Program::CValue> mConstants;
    std::vector<const Program::CVariableUnit*> mVariables;
    // One per instruction, ascending; no two equal (every instruction has an operation).
    std::vector<std::int32_t> mInstructionStarts;
    std::int32_t mMaxOperands = 0;
};

} // namespace QBasic::Interpreter::Machine
