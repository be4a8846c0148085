#pragma once

#include "qbasic/Interpreter/CInterpreter.h"

#include <ostream>

namespace QBRun
{

// Prints the variables of the current frame and the shared variables, one line per value
// slot, sorted by name without regard to case and then in slot order:
//   NAME: VALUE        a scalar, or a parameter holding a reference
//   NAME(i, j): VALUE  an array element (0-based subscripts, first subscript fastest)
//   NAME[k]: VALUE     leaf k of a record; NAME(i)[k] in an array of records
// VALUE is the interpreter's display text of the value.
class CVariableDump
{
public:
    static void Write(std::ostream& aOut, const QBasic::Interpreter::CInterpreter& aInterpreter);
};

} // namespace QBRun
