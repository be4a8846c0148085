#pragma once

#include <cstdint>

namespace QBasic::Interpreter::Machine
{

// What the fields A to E of an operation hold (see SOperation, whose constructors are named
// after these layouts). A slot is a variable's place in its frame or in the shared variables;
// a variable unit indexes the procedure's table of variables found the general way; a target
// is an operation of the same procedure; a scratch slot is one of the frame's slots for FOR
// and SELECT.
enum class EOperandLayout : std::uint8_t
{
    None,                 // no fields
    Constant,             // A = constant
    Slot,                 // A = slot, B = record leaf
    Element,              // A = slot, B = record leaf, C = subscripts
    Parameter,            // A = variable unit, B = slot, C = record leaf
    Unit,                 // A = variable unit, C = subscripts
    LocalsArithmetic,     // A = target slot, B = left operand's slot, C = right operand's slot
    LocalStep,            // A = target slot, B = the slot stepped, C = the number added
    LocalPlus,            // A = slot, C = the number added
    ParameterPlus,        // A = variable unit, E = slot, C = the number added
    Conversion,           // A = the EPrimitiveType converted to, C = depth of the operand (0 = top)
    Number,               // C = the right operand, a number
    CompareNumber,        // C = the right operand, a number; D = ECompare
    Operator,             // A = EBinaryOperator or EUnaryOperator, B = result EPrimitiveType
    Builtin,              // A = EBuiltinFunction, C = arguments
    Call,                 // A = procedure, B = results (1 for a FUNCTION), C = arguments
    Jump,                 // A = target
    JumpCompare,          // A = target, C = the right operand, D = ECompare
    JumpLocalCompare,     // A = target, B = slot of the left operand, C = the right one, D = ECompare
    JumpParameterCompare, // A = target, B = variable unit, E = slot, C = the right operand, D = ECompare
    Loop,                 // A = target, B = scratch slots, C = the loop variable's slot or -1
    Scratch,              // B = scratch slot
    CaseTest,             // A = EBinaryOperator, B = scratch slot of the SELECT value
    Statement,            // A = instruction, C = operands
};

} // namespace QBasic::Interpreter::Machine
