#pragma once

#include "qbasic/Interpreter/Machine/EOperandLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

// Every operation of flat code, once: its name, the layout of its fields (EOperandLayout says
// what A to E hold), and the operands it pops and pushes, where C stands for the count in its
// C field (subscripts, arguments; for a conversion, the depth of the operand it converts, so
// it pops and pushes back everything down to that operand). The enum, the machine's handler
// table, the listing's names and the compiler's stack depths all come from this one list.
//
// Operands live on the machine's operand stack. Where an operation takes two operands the left
// one is on top: the right operand of an operator is evaluated first, as the dialect has always
// done. Typed operations trust the kinds the compiler proved; the Generic ones ask the
// evaluator and keep every odd case.
#define QB_OPCODE_TABLE(X)                                                                                  \
    /* Stack and variables. Nop keeps a place for an instruction that does nothing. */                      \
    X(Nop, None, 0, 0)                                                                                      \
    X(PushConstant, Constant, 0, 1)                                                                         \
    /* A local of the frame or a shared variable that holds its own value; */                               \
    /* the Number ones copy an INTEGER, LONG or SINGLE as a number. */                                      \
    X(LoadLocal, Slot, 0, 1)                                                                                \
    X(LoadShared, Slot, 0, 1)                                                                               \
    X(LoadLocalNumber, Slot, 0, 1)                                                                          \
    X(LoadSharedNumber, Slot, 0, 1)                                                                         \
    /* A parameter, which may lead to the caller's variable. */                                             \
    X(LoadParameter, Parameter, 0, 1)                                                                       \
    X(LoadLocalElement, Element, C, 1)                                                                      \
    X(LoadSharedElement, Element, C, 1)                                                                     \
    /* Any variable read, found the general way. */                                                         \
    X(LoadVariable, Unit, C, 1)                                                                             \
    /* The Reference that designates a variable, and the ArrayReference to a whole array. */                \
    X(LoadReference, Unit, C, 1)                                                                            \
    X(LoadArray, Unit, C, 1)                                                                                \
    X(StoreLocal, Slot, 1, 0)                                                                               \
    X(StoreShared, Slot, 1, 0)                                                                              \
    X(StoreLocalNumber, Slot, 1, 0)                                                                         \
    X(StoreSharedNumber, Slot, 1, 0)                                                                        \
    /* The value on top, its element's subscripts under it. */                                              \
    X(StoreLocalElement, Element, 1 + C, 0)                                                                 \
    X(StoreSharedElement, Element, 1 + C, 0)                                                                \
    X(StoreParameter, Parameter, 1, 0)                                                                      \
    /* The running FUNCTION's result, kept in the first slot of its frame. */                               \
    X(StoreResult, None, 1, 0)                                                                              \
    X(StoreResultNumber, None, 1, 0)                                                                        \
    X(StoreVariable, Unit, 1 + C, 0)                                                                        \
    /* s$ = s$ + top, in the variable's own bytes. */                                                       \
    X(AppendLocal, Slot, 1, 0)                                                                              \
    /* An INTEGER or LONG local set from locals of its kind, x = y + z or x = y - z: the */                 \
    /* commonest step of a loop, in one operation instead of four. */                                       \
    X(AddLocalsInteger, LocalsArithmetic, 0, 0)                                                             \
    X(SubtractLocalsInteger, LocalsArithmetic, 0, 0)                                                        \
    X(AddLocalsLong, LocalsArithmetic, 0, 0)                                                                \
    X(SubtractLocalsLong, LocalsArithmetic, 0, 0)                                                           \
    /* The same with a constant right operand, x = y + 1 or x = y - 1. */                                   \
    X(StepLocalInteger, LocalStep, 0, 0)                                                                    \
    X(StepLocalLong, LocalStep, 0, 0)                                                                       \
    /* An INTEGER or LONG local or parameter plus a constant, pushed: the i + 1 of a */                     \
    /* subscript, the n - 1 of a recursive call. */                                                         \
    X(LocalPlusInteger, LocalPlus, 0, 1)                                                                    \
    X(LocalPlusLong, LocalPlus, 0, 1)                                                                       \
    X(ParameterPlusInteger, ParameterPlus, 0, 1)                                                            \
    X(ParameterPlusLong, ParameterPlus, 0, 1)                                                               \
                                                                                                            \
    /* Conversions of the operand at a depth; the Generic one for a kind the compiler */                    \
    /* could not prove. */                                                                                  \
    X(IntegerToLong, Conversion, 1 + C, 1 + C)                                                              \
    X(IntegerToSingle, Conversion, 1 + C, 1 + C)                                                            \
    X(LongToInteger, Conversion, 1 + C, 1 + C)                                                              \
    X(LongToSingle, Conversion, 1 + C, 1 + C)                                                               \
    X(SingleToInteger, Conversion, 1 + C, 1 + C)                                                            \
    X(SingleToLong, Conversion, 1 + C, 1 + C)                                                               \
    X(ConvertGeneric, Conversion, 1 + C, 1 + C)                                                             \
                                                                                                            \
    /* Arithmetic on the two top operands (left on top); the result replaces both. */                       \
    X(AddInteger, None, 2, 1)                                                                               \
    X(SubtractInteger, None, 2, 1)                                                                          \
    X(MultiplyInteger, None, 2, 1)                                                                          \
    X(AddIntegerConstant, Number, 1, 1)                                                                     \
    X(SubtractIntegerConstant, Number, 1, 1)                                                                \
    X(AddLong, None, 2, 1)                                                                                  \
    X(SubtractLong, None, 2, 1)                                                                             \
    X(MultiplyLong, None, 2, 1)                                                                             \
    X(AddLongConstant, Number, 1, 1)                                                                        \
    X(SubtractLongConstant, Number, 1, 1)                                                                   \
    X(AddSingle, None, 2, 1)                                                                                \
    X(SubtractSingle, None, 2, 1)                                                                           \
    X(MultiplySingle, None, 2, 1)                                                                           \
    X(DivideSingle, None, 2, 1)                                                                             \
    X(IntegerDivideInteger, None, 2, 1)                                                                     \
    X(IntegerDivideLong, None, 2, 1)                                                                        \
    X(ModuloInteger, None, 2, 1)                                                                            \
    X(ModuloLong, None, 2, 1)                                                                               \
    X(And, None, 2, 1)                                                                                      \
    X(Or, None, 2, 1)                                                                                       \
    X(Xor, None, 2, 1)                                                                                      \
    X(Concatenate, None, 2, 1)                                                                              \
    /* INTEGER and LONG compare as the same 32-bit numbers. */                                              \
    X(EqualNumber, None, 2, 1)                                                                              \
    X(NotEqualNumber, None, 2, 1)                                                                           \
    X(LessNumber, None, 2, 1)                                                                               \
    X(LessOrEqualNumber, None, 2, 1)                                                                        \
    X(GreaterNumber, None, 2, 1)                                                                            \
    X(GreaterOrEqualNumber, None, 2, 1)                                                                     \
    /* The top INTEGER or LONG against a constant number. */                                                \
    X(CompareConstant, CompareNumber, 1, 1)                                                                 \
    X(EqualSingle, None, 2, 1)                                                                              \
    X(NotEqualSingle, None, 2, 1)                                                                           \
    X(LessSingle, None, 2, 1)                                                                               \
    X(LessOrEqualSingle, None, 2, 1)                                                                        \
    X(GreaterSingle, None, 2, 1)                                                                            \
    X(GreaterOrEqualSingle, None, 2, 1)                                                                     \
    X(EqualString, None, 2, 1)                                                                              \
    X(NotEqualString, None, 2, 1)                                                                           \
    X(BinaryGeneric, Operator, 2, 1)                                                                        \
    X(NegateInteger, None, 1, 1)                                                                            \
    X(NegateLong, None, 1, 1)                                                                               \
    X(NegateSingle, None, 1, 1)                                                                             \
    X(NotIntegral, None, 1, 1)                                                                              \
    X(UnaryGeneric, Operator, 1, 1)                                                                         \
                                                                                                            \
    /* Functions. INKEY$ without a key suspends in Builtin. */                                              \
    X(Builtin, Builtin, C, 1)                                                                               \
    /* CHR$ of an INTEGER or LONG; MID$ of a string, a LONG start and a LONG length. */                     \
    X(Chr, None, 1, 1)                                                                                      \
    X(Mid, None, 3, 1)                                                                                      \
    /* The arguments' place holds the one result. */                                                        \
    X(CallFunction, Call, C, 1)                                                                             \
                                                                                                            \
    /* Control flow. */                                                                                     \
    X(Jump, Jump, 0, 0)                                                                                     \
    X(JumpIfZero, Jump, 1, 0)                                                                               \
    X(JumpIfNotZero, Jump, 1, 0)                                                                            \
    /* A comparison of two INTEGER or LONG numbers and a jump when it does not hold: the */                 \
    /* condition of nearly every IF and DO WHILE. */                                                        \
    X(JumpUnlessEqual, Jump, 2, 0)                                                                          \
    X(JumpUnlessNotEqual, Jump, 2, 0)                                                                       \
    X(JumpUnlessLess, Jump, 2, 0)                                                                           \
    X(JumpUnlessLessOrEqual, Jump, 2, 0)                                                                    \
    X(JumpUnlessGreater, Jump, 2, 0)                                                                        \
    X(JumpUnlessGreaterOrEqual, Jump, 2, 0)                                                                 \
    /* The same for the top INTEGER or LONG, an INTEGER or LONG local, or a parameter */                    \
    /* (the test that ends a recursion), against a constant number. */                                      \
    X(JumpUnlessConstant, JumpCompare, 1, 0)                                                                \
    X(JumpUnlessLocalConstant, JumpLocalCompare, 0, 0)                                                      \
    X(JumpUnlessParameterConstant, JumpParameterCompare, 0, 0)                                              \
    /* ForTest leaves the loop when the variable is past the end; ForNext steps it and goes */              \
    /* on in the body. The Local ones for an INTEGER, LONG or SINGLE local. */                              \
    X(ForTest, Loop, 0, 0)                                                                                  \
    X(ForNext, Loop, 0, 0)                                                                                  \
    X(ForTestLocal, Loop, 0, 0)                                                                             \
    X(ForNextLocal, Loop, 0, 0)                                                                             \
    X(ForTestLocalSingle, Loop, 0, 0)                                                                       \
    X(ForNextLocalSingle, Loop, 0, 0)                                                                       \
    /* Pop a value into a scratch slot; SetForStep's must not be 0; AssignScratchTarget */                  \
    /* assigns it through the Reference the slot holds. */                                                  \
    X(SetScratch, Scratch, 1, 0)                                                                            \
    X(SetForStep, Scratch, 1, 0)                                                                            \
    X(AssignScratchTarget, Scratch, 1, 0)                                                                   \
    /* Compares the SELECT value with the top, which the result replaces. */                                \
    X(CaseTest, CaseTest, 1, 1)                                                                             \
    X(CallSub, Call, C, 0)                                                                                  \
    /* The end of a SUB's or FUNCTION's code, and of the main code: the program has ended. */               \
    X(Return, None, 0, 0)                                                                                   \
    X(End, None, 0, 0)                                                                                      \
    /* Patched over the first operation of an instruction on a breakpoint line. */                          \
    X(Breakpoint, None, 0, 0)                                                                               \
    /* Statements that reach files, graphics and the byte view. */                                          \
    X(Statement, Statement, C, 0)

#define QB_OPCODE_ENUM(aName, aLayout, aPops, aPushes) aName,
enum class EOpcode : std::uint8_t
{
    QB_OPCODE_TABLE(QB_OPCODE_ENUM)
};
#undef QB_OPCODE_ENUM

#define QB_OPCODE_COUNT(aName, aLayout, aPops, aPushes) +1
inline constexpr std::size_t OpcodeCount = 0 QB_OPCODE_TABLE(QB_OPCODE_COUNT);
#undef QB_OPCODE_COUNT

// A number of operands: a fixed part and a multiple of the operation's C field.
struct SOperandCount
{
    std::int32_t mFixed = 0;
    std::int32_t mPerC = 0;

    constexpr SOperandCount(std::int32_t aFixed, std::int32_t aPerC = 0) : mFixed(aFixed), mPerC(aPerC) {}
    constexpr std::int32_t For(std::int32_t aC) const { return mFixed + mPerC * aC; }
};

constexpr SOperandCount operator+(std::int32_t aFixed, SOperandCount aCount)
{
    return {aFixed + aCount.mFixed, aCount.mPerC};
}

// What an opcode's row of the table says.
struct SOpcodeInfo
{
    std::string_view mName;
    EOperandLayout mLayout;
    SOperandCount mPops;
    SOperandCount mPushes;
};

namespace OpcodeTable
{
// The C of the table's rows.
inline constexpr SOperandCount C{0, 1};

#define QB_OPCODE_INFO(aName, aLayout, aPops, aPushes) {#aName, EOperandLayout::aLayout, aPops, aPushes},
inline constexpr std::array<SOpcodeInfo, OpcodeCount> Rows = {{QB_OPCODE_TABLE(QB_OPCODE_INFO)}};
#undef QB_OPCODE_INFO
} // namespace OpcodeTable

constexpr const SOpcodeInfo& InfoOf(EOpcode aOpcode)
{
    return OpcodeTable::Rows[static_cast<std::size_t>(aOpcode)];
}

} // namespace QBasic::Interpreter::Machine
