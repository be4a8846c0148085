/*
 * Turns values into display text and writes breakpoint traces to the host log. ShowValue resolves
 * a reference or array reference to the declared identifier through the variable addressing.
 * Everything else goes to ShowConstant, which tags each number with its type suffix and decodes a
 * string from CP437. Hit records the 0-based line for LastLine, then logs a header and one line
 * per variable slot of the stopped procedure.
 */
#include "qbasic/Interpreter/CBreakpointLog.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/CVariableAddressing.h"
#include "qbasic/Interpreter/CVariableCollection.h"
#include "util/Contracts.h"
#include "util/FloatText.h"

namespace QBasic::Interpreter
{

using Program::CValue;
using Program::EPrimitiveType;

std::string CBreakpointLog::ShowValue(const CValue& aValue) const
{
    switch (aValue.Type())
    {
    case EPrimitiveType::ArrayReference:
        return "arrayref to " + mVariables.DeclaredIdentifier(aValue.Reference());
    case EPrimitiveType::Reference:
        return "ref to " + mVariables.DeclaredIdentifier(aValue.Reference());
    default:
        return ShowConstant(aValue);
    }
}

std::string CBreakpointLog::ShowConstant(const CValue& aValue)
{
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
        return std::to_string(aValue.IntegralValue()) + "(%)";
    case EPrimitiveType::Long:
        return std::to_string(aValue.IntegralValue()) + "(&)";
    case EPrimitiveType::Single:
    {
        return Util::ShortestText(aValue.SingleValue()) + "(!)";
    }
    case EPrimitiveType::String:
        // Program strings are CP437 bytes, and the log takes UTF-8, so the bytes are decoded
        // rather than copied.
        return "\"" + CCP437Encoder().Decode(aValue.StringValue()) + "\"";
    case EPrimitiveType::ArrayReference:
    case EPrimitiveType::Reference:
        break;
    }
    // Reached for references, which designate a variable and so have no constant text; they belong
    // to ShowValue.
    Util::FailContract("a number or a string", std::source_location::current());
}

void CBreakpointLog::Hit(const Program::IInstruction& aInstruction, const CVariableCollection& aVariables)
{
    mLastLine = aInstruction.Line();
    // Lines are shown 1-based, as in every other message that names a source line.
    mLog.TraceLog("Breakpoint at line " + std::to_string(aInstruction.Line() + 1));
    mLog.TraceLog("Variables:");
    for (std::int32_t slot = 0; slot < aVariables.Size(); ++slot)
    {
        const auto values = aVariables.Variable(slot).Values();
        // Only the first of a variable's values is shown. A variable with no values, or whose
        // first value is null, shows empty text after the colon.
        const std::string text = values.empty() || values.front().IsNull() ? "" : ShowValue(values.front());
        mLog.TraceLog(aVariables.Table().Identifier(slot).Identifier() + ": " + text);
    }
}

} // namespace QBasic::Interpreter
