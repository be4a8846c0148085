#pragma once

#include "qbasic/Interpreter/Machine/CCompiledProcedure.h"
#include "qbasic/Program/CProgram.h"
#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"
#include "qbasic/Program/Expressions/EBuiltinFunction.h"
#include "qbasic/Program/Expressions/EUnaryOperator.h"
#include "qbasic/Program/Instructions/IInstruction.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace QBasic::Interpreter::Machine
{

// Lowers one procedure of a parsed program into flat code, once, before it runs.
//
// Every instruction becomes a short run of operations, in order, so that a jump to
// instruction i is a jump to its first operation. An expression's units, read from the last
// to the first, are already in the order a stack machine wants them: each operand before
// its operator, the right operand first. While emitting them the compiler follows the kind
// each operation leaves on the stack; where both operands' kinds are known it picks the
// typed operation and the conversions the operator would make, and where a kind is not
// known (a built-in whose result kind depends on its argument) it falls back to the
// evaluator's general operations, which decide at run time. Either way the results and the
// errors are those of the dialect's rules.
//
// The compiler emits plain operations, one construct at a time; CFusion then rewrites the
// finished code's commonest runs into fused operations.
class CCompiler
{
public:
    static CCompiledProcedure Compile(const Program::CProgram& aProgram, const Program::CProcedure& aProcedure);

private:
    // A kind on the stack, as far as the compiler knows it.
    using SKind = std::optional<Program::EPrimitiveType>;

    CCompiler(const Program::CProgram& aProgram, CCompiledProcedure& aCode);

    void Instruction(const Program::IInstruction& aInstruction, std::int32_t aIndex);
    void Assignment(const Program::IInstruction& aInstruction, std::int32_t aIndex);
    void ForInit(const Program::IInstruction& aInstruction);
    void SelectCase(const Program::IInstruction& aInstruction);
    // Evaluates the expressions in order and hands them to the Statement operation.
    void Statement(std::int32_t aIndex, std::initializer_list<const Program::CExpression*> aOperands);
    void Statement(std::int32_t aIndex, const std::vector<Program::CExpressionPtr>& aOperands);

    // The value an IF or a DO loop tests: an INTEGER or LONG, zero when the condition fails.
    void Condition(const Program::CExpression& aExpression);
    // An expression's value, converted to its result type (a Reference stays as it is); its kind.
    SKind Expression(const Program::CExpression& aExpression);
    // The units from aFirst to the end, read backwards; the kind of the value they leave.
    SKind Units(const Program::CExpression& aExpression, std::size_t aFirst);
    SKind Variable(const Program::CVariableUnit& aUnit);
    SKind Binary(Program::EBinaryOperator aOperator, Program::EPrimitiveType aResultType, SKind aLeft,
                 SKind aRight);
    SKind Unary(Program::EUnaryOperator aOperator, SKind aOperand);
    SKind Builtin(Program::EBuiltinFunction aFunction, const std::vector<Program::CExpressionPtr>& aArguments);
    // Converts the operand at aDepth (0 = top) from aFrom to aTo, typed where both are known.
    void Convert(SKind aFrom, Program::EPrimitiveType aTo, std::int32_t aDepth);

    // Where a variable unit's value lives, which decides the operation that reaches it.
    enum class EPlace
    {
        Local,         // a scalar or record local that holds its own value
        Shared,        // a scalar or record shared variable
        LocalElement,  // an element of a local array (no array parameter)
        SharedElement, // an element of a shared array
        Parameter,     // a scalar or record parameter: its own value or the caller's variable
        Result,        // the running FUNCTION's own name: its result
        Other,         // anything else: found the general way
    };
    EPlace Place(const Program::CVariableUnit& aUnit) const;
    // The loop variable of the FOR whose head is instruction aHead, when it is a local number:
    // its slot and kind. Otherwise the slot is -1.
    struct SLoopLocal
    {
        std::int32_t mSlot = -1;
        Program::EPrimitiveType mKind = Program::EPrimitiveType::Integer;
    };
    SLoopLocal LoopLocal(std::int32_t aHead) const;

    // Appends an operation and follows the number of operands it leaves.
    void Emit(const SOperation& aOperation);
    // A jump to instruction aTarget, resolved when every instruction has its start.
    void EmitJump(const SOperation& aJump, std::int32_t aTarget);
    std::int32_t Constant(const Program::CValue& aValue);
    std::int32_t VariableIndex(const Program::CVariableUnit& aUnit);

    const Program::CProgram& mProgram;
    CCompiledProcedure& mCode;
    // Parameters occupy the first slots of the frame's variables.
    std::int32_t mParameterCount;
    // Operands on the stack at this point of the code, and the most seen so far.
    std::int32_t mDepth = 0;
    // Jumps emitted before their target instruction had a start: operation, instruction.
    std::vector<std::pair<std::size_t, std::int32_t>> mJumps;
};

} // namespace QBasic::Interpreter::Machine
