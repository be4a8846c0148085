#pragma once

#include "qbasic/Parser/EParseError.h"
#include "qbasic/Program/CProgram.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/IInstruction.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QBasic::Parser::Testing
{

// The outcome of parsing one source held in memory.
struct SParseResult
{
    Program::CProgramPtr Program; // null when the parse failed
    EParseError Error = EParseError::ExpectedStatement;
    std::int32_t Line = -1;
    std::int32_t Pos = -1;
};

SParseResult ParseSource(std::string_view aSource);

// A compact text of an expression's units in prefix order: operators by name with
// their result type's suffix (Add%, Concatenate$, Negate!), constants with theirs
// (7%, 65535&, 2.5!, "ab"), variables by their declared name with (subscripts),
// +offset for a record field, @ when they designate storage and () for a whole
// array, functions by keyword or name with (arguments).
std::string DescribeExpression(const Program::CExpression& aExpression);

// One text per instruction: its kind and the facts the interpreter relies on,
// for example "If a<5%" with "->7" for its target, "For@3->9", "ForNext@3<-4".
std::vector<std::string> DescribeInstructions(const std::vector<Program::CInstructionPtr>& aInstructions);

// The first instruction of the main procedure's list, of a source that must parse.
const Program::IInstruction& FirstInstruction(const SParseResult& aResult);

} // namespace QBasic::Parser::Testing
