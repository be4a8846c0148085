#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Instructions/IInstruction.h"

#include <span>

namespace QBasic::Interpreter
{
class CInterpreter;
} // namespace QBasic::Interpreter

namespace QBasic::Interpreter::Machine
{

// The statements that reach beyond the program's own variables and operands: files, the
// graphics device, DEF SEG and the byte view, the extension commands, REDIM and the MID$
// statement. Flat code evaluates their expressions in order and hands the values over here
// with the instruction; none of them is on a hot path.
class CStatements
{
public:
    // aOperands are the instruction's expression values in the order it names them. False
    // after reporting an error.
    static bool Run(CInterpreter& aState, const Program::IInstruction& aInstruction,
                    std::span<const Program::CValue> aOperands);
};

} // namespace QBasic::Interpreter::Machine
