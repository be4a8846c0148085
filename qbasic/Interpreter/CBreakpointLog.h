#pragma once

#include "qbasic/IInterpreterLog.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Instructions/IInstruction.h"

#include <string>

namespace QBasic::Interpreter
{

class CVariableAddressing;
class CVariableCollection;

// What a host sees of a program's values: their display text, and the log a breakpoint
// writes of the stopped procedure's variables.
class CBreakpointLog final
{
public:
    // Both outlive the log.
    CBreakpointLog(IInterpreterLog& aLog, const CVariableAddressing& aVariables)
        : mLog(aLog), mVariables(aVariables)
    {
    }

    // The display text of a value: 5(%), 5(&), 0.5(!), "text", ref to NAME, arrayref to NAME.
    std::string ShowValue(const Program::CValue& aValue) const;
    // The same for a number or a string, which designates no variable.
    static std::string ShowConstant(const Program::CValue& aValue);
    // Logs the breakpoint's line and each of aVariables, the stopped procedure's.
    void Hit(const Program::IInstruction& aInstruction, const CVariableCollection& aVariables);
    // The 0-based source line of the breakpoint hit last; -1 before any.
    std::int32_t LastLine() const { return mLastLine; }

private:
    IInterpreterLog& mLog;
    const CVariableAddressing& mVariables;
    std::int32_t mLastLine = -1;
};

} // namespace QBasic::Interpreter
