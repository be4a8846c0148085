#pragma once

#include "qbasic/Interpreter/Machine/CCompiledProcedure.h"
#include "qbasic/Program/CProgram.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace QBasic::Interpreter::Machine
{

// Flat code as text, to read what a program runs: each operation's name and its fields by
// name (variables and procedures by their names, constants by their values, jumps by the
// operation they go to), with the source line it came from.
class CCodeListing
{
  public:
    // Both outlive the listing.
    CCodeListing(const Program::CProgram& aProgram, const CCompiledProcedure& aCode);

    // The operation at aOffset, as "Name field=value ...".
    std::string Operation(std::int32_t aOffset) const;
    // Every operation, one a line: its offset, its 1-based source line and the operation.
    void Write(std::ostream& aOut) const;

    // The code of every procedure of aProgram, compiled as a run compiles it: the main code
    // first, then each SUB and FUNCTION in the order they were declared.
    static void WriteProgram(std::ostream& aOut, const Program::CProgram& aProgram);

  private:
    // The name of the variable in slot aSlot: of the shared variables, or the procedure's own.
    std::string SlotName(std::int32_t aSlot, bool aShared) const;
    std::string UnitName(std::int32_t aUnit) const;

    const Program::CProgram& mProgram;
    const CCompiledProcedure& mCode;
};

} // namespace QBasic::Interpreter::Machine
