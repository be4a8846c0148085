#pragma once

#include <cstddef>
#include <cstdint>

namespace QBasic::Interpreter::Machine
{

// The comparison an operation that compares with a constant carries in its D field: one bit
// for each order of the operands it accepts (left below, equal to, above right), so that the
// machine tests it without a branch.
enum class ECompare : std::uint8_t
{
    Less = 1,
    Equal = 2,
    LessOrEqual = 3,
    Greater = 4,
    NotEqual = 5,
    GreaterOrEqual = 6,
};

// The operations of flat code. Operands live on the machine's operand stack; an operation's
// own fields (A, B, C of SOperation) name constants, variables, jump targets and counts.
// Where an operation takes two operands the left one is on top: the right operand of an
// operator is evaluated first, as the dialect has always done. Typed operations trust the
// kinds the compiler proved; the Generic ones ask the evaluator and keep every odd case.
enum class EOpcode : std::uint8_t
{
    // Stack and variables.
    Nop,             // an instruction with nothing to do, kept so that it has a place of its own
    PushConstant,    // A = constant
    LoadLocal,       // A = slot, B = record leaf: a local of the frame that holds its own value
    LoadShared,      // A = slot, B = record leaf
    LoadLocalNumber, // the same for a local or shared INTEGER, LONG or SINGLE: copied as a number
    LoadSharedNumber,
    LoadParameter,   // A = variable unit, B = slot, C = record leaf: a parameter, which may lead to the caller's variable
    LoadLocalElement,  // A = slot, B = record leaf, C = subscripts: an element of a local array
    LoadSharedElement, // A = slot, B = record leaf, C = subscripts
    LoadVariable,    // A = variable unit, C = subscripts on the stack: any variable read
    LoadReference,   // A = variable unit, C = subscripts: the Reference that designates it
    LoadArray,       // A = variable unit: the ArrayReference to a whole array
    StoreLocal,      // A = slot, B = record leaf; pops the value
    StoreShared,     // A = slot, B = record leaf
    StoreLocalNumber, // the same for a number stored into a variable of its kind
    StoreSharedNumber,
    StoreLocalElement,  // A = slot, B = record leaf, C = subscripts under the value
    StoreSharedElement, // A = slot, B = record leaf, C = subscripts under the value
    StoreParameter,  // A = variable unit, B = slot, C = record leaf: a parameter, or the caller's variable it refers to
    StoreResult,     // the running FUNCTION's result, kept in the first slot of its frame
    StoreResultNumber, // the same for a number of the result's own kind
    StoreVariable,   // A = variable unit, C = subscripts under the value: any assignment
    AppendLocal,     // A = slot: s$ = s$ + top, in the variable's own bytes
    // An INTEGER or LONG local set from locals of its kind, x = y + z or x = y - z: A = the
    // target's slot, B = the left operand's, C = the right operand's. The commonest step of a
    // loop, in one operation instead of four.
    AddLocalsInteger,
    SubtractLocalsInteger,
    AddLocalsLong,
    SubtractLocalsLong,
    // The same with a constant right operand, x = y + 1 or x = y - 1: C = the constant added.
    StepLocalInteger,
    StepLocalLong,
    // An INTEGER or LONG local (A = slot) or parameter (E = slot, A = variable unit) plus the
    // constant C, pushed: the i + 1 of a subscript, the n - 1 of a recursive call.
    LocalPlusInteger,
    LocalPlusLong,
    ParameterPlusInteger,
    ParameterPlusLong,

    // Conversions of the operand at depth C (0 = top).
    IntegerToLong,
    IntegerToSingle,
    LongToInteger,
    LongToSingle,
    SingleToInteger,
    SingleToLong,
    ConvertGeneric, // A = EPrimitiveType: a conversion of a kind the compiler could not prove

    // Arithmetic on the two top operands (left on top); the result replaces both.
    AddInteger,
    SubtractInteger,
    MultiplyInteger,
    AddIntegerConstant,      // C = the right operand, in the operation
    SubtractIntegerConstant, // C = the right operand
    AddLong,
    SubtractLong,
    MultiplyLong,
    AddLongConstant,      // C = the right operand
    SubtractLongConstant, // C = the right operand
    AddSingle,
    SubtractSingle,
    MultiplySingle,
    DivideSingle,
    IntegerDivideInteger,
    IntegerDivideLong,
    ModuloInteger,
    ModuloLong,
    And,
    Or,
    Xor,
    Concatenate,
    EqualNumber,   // INTEGER and LONG compare as the same 32-bit numbers
    NotEqualNumber,
    LessNumber,
    LessOrEqualNumber,
    GreaterNumber,
    GreaterOrEqualNumber,
    CompareConstant, // the top INTEGER or LONG against the constant number C, by comparison D (ECompare)
    EqualSingle,
    NotEqualSingle,
    LessSingle,
    LessOrEqualSingle,
    GreaterSingle,
    GreaterOrEqualSingle,
    EqualString,
    NotEqualString,
    BinaryGeneric, // A = EBinaryOperator, B = result type
    NegateInteger,
    NegateLong,
    NegateSingle,
    NotIntegral,
    UnaryGeneric, // A = EUnaryOperator

    // Functions.
    Builtin,      // A = EBuiltinFunction, C = arguments; INKEY$ without a key suspends here
    Chr,          // CHR$ of an INTEGER or LONG
    Mid,          // MID$ of a string, a LONG start and a LONG length
    CallFunction, // A = procedure, B = 1, C = arguments: the arguments' place holds the one result

    // Control flow; A = target.
    Jump,
    JumpIfZero,
    JumpIfNotZero,
    // A comparison of two INTEGER or LONG numbers and a jump when it does not hold: the
    // condition of nearly every IF and DO WHILE.
    JumpUnlessEqual,
    JumpUnlessNotEqual,
    JumpUnlessLess,
    JumpUnlessLessOrEqual,
    JumpUnlessGreater,
    JumpUnlessGreaterOrEqual,
    // The same for the top INTEGER or LONG, or an INTEGER or LONG local (slot B), against a
    // constant number C, the left and right operands; D is the comparison (ECompare).
    JumpUnlessConstant,
    JumpUnlessLocalConstant,
    // The same for a parameter (slot E, variable unit B): the test that ends a recursion.
    JumpUnlessParameterConstant,
    ForTest,     // B = scratch slots: leaves the loop (A) when the variable is past the end
    ForNext,     // B = scratch slots: steps the variable and goes on in the body (A)
    ForTestLocal, // ForTest of an INTEGER or LONG local held in slot C
    ForNextLocal, // ForNext of an INTEGER or LONG local held in slot C
    ForTestLocalSingle, // the same for a SINGLE local
    ForNextLocalSingle,
    SetScratch,  // B = scratch slot; pops the value
    SetForStep,  // B = scratch slot; pops a STEP, which must not be 0
    AssignScratchTarget, // B = scratch slot holding a Reference; pops the value it receives
    CaseTest,    // A = EBinaryOperator, B = scratch slot: compares the SELECT value with the top
    CallSub,     // A = procedure, C = arguments
    Return,      // the end of a SUB's or FUNCTION's code
    End,         // the end of the main code: the program has ended
    Breakpoint,  // patched over the first operation of an instruction on a breakpoint line

    // Statements that reach files, graphics and the byte view; A = instruction. Kept last:
    // OpcodeCount counts up to it.
    Statement,
};

inline constexpr std::size_t OpcodeCount = static_cast<std::size_t>(EOpcode::Statement) + 1;

} // namespace QBasic::Interpreter::Machine
