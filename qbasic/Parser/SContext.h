#pragma once

#include "qbasic/Program/EPrimitiveType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QBasic::Parser
{

// The kinds of open block.
enum class EContextType : std::int32_t
{
    Else = 0,           // ELSE: the branch at the end of the preceding part
    ElseIf = 1,         // ELSEIF: its condition test, later the branch ending its part
    For = 2,            // FOR: the loop test instruction
    If = 3,             // IF: its condition test, later the branch ending the THEN part
    Loop = 4,           // DO: the loop start instruction
    Select = 5,         // SELECT CASE: the SELECT instruction
    SelectCase = 6,     // CASE: the CASE test, later the branch ending its part
    SelectCaseElse = 7, // CASE ELSE: the branch ending the preceding case
};

// One open block on the parser's context stack.
struct SContext
{
    EContextType Type;
    std::int32_t InstructionIndex;          // the instruction the block will patch when it moves on or closes
    std::vector<std::int32_t> ExitInstructions; // EXIT DO / EXIT FOR branches to patch at the loop's end
    std::optional<Program::EPrimitiveType> SelectExpressionType; // SELECT and CASE: the selector's type
};

} // namespace QBasic::Parser
