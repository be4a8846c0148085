#pragma once

#include "qbasic/Interpreter/Machine/EOpcode.h"

#include <cstdint>

namespace QBasic::Interpreter::Machine
{

// One operation of flat code: 16 bytes, so that a loop's code stays in a few cache lines.
// What A, B and C mean depends on the opcode (see EOpcode).
struct SOperation
{
    EOpcode mOpcode;
    std::uint8_t mD;  // a comparison, for the operations that carry one
    std::uint16_t mE; // a parameter's slot, where A or B names its variable unit
    std::int32_t mA; // a constant, variable, jump target, operator or procedure
    std::int32_t mB; // a record leaf, scratch slot or result type
    std::int32_t mC; // a count (subscripts, arguments), a stack depth or a variable's slot
};

static_assert(sizeof(SOperation) == 16, "operations are packed");

} // namespace QBasic::Interpreter::Machine
