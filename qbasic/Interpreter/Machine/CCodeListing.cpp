/*
 * Turns a compiled procedure into a readable listing, one line per operation. Each line gives the
 * code offset, the 1-based source line of the instruction the operation came from (or "-"), the
 * opcode name, and the operands as name=value pairs. Operation picks which of mA, mB and mC to
 * show, and how to name them, from the operation's operand layout. Slot numbers are named from the
 * shared table or the procedure's variable table, and unit numbers from the compiled code's
 * variables. WriteProgram compiles the main code and each procedure afresh and lists them one
 * after another.
 */
#include "qbasic/Interpreter/Machine/CCodeListing.h"

#include "qbasic/Interpreter/CBreakpointLog.h"
#include "qbasic/Interpreter/Machine/CCompiler.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"
#include "qbasic/Program/Expressions/EUnaryOperator.h"
#include "qbasic/Program/Expressions/SBuiltinFunctionInfo.h"

#include <array>
#include <iomanip>

namespace QBasic::Interpreter::Machine
{

namespace
{

// Maps a type number to its name by position, so the array's order must follow the numbering of
// the types; a number outside 0 to 5 throws std::out_of_range.
std::string TypeName(std::int32_t aType)
{
    constexpr std::array<const char*, 6> Names = {"ArrayReference", "INTEGER", "LONG",
                                                  "Reference",      "SINGLE",  "STRING"};
    return Names.at(static_cast<std::size_t>(aType));
}

// Named by position in the numbering of the binary operators; .at throws std::out_of_range for
// anything outside the 17 entries.
std::string BinaryOperatorName(std::int32_t aOperator)
{
    constexpr std::array<const char*, 17> Names = {"+",  "+$",  "^", "-",  "*", "/",  "\\", "MOD", "AND",
                                                   "OR", "XOR", "=", "<>", "<", "<=", ">",  ">="};
    return Names.at(static_cast<std::size_t>(aOperator));
}

std::string UnaryOperatorName(std::int32_t aOperator)
{
    // Every value other than Negate is shown as NOT.
    return static_cast<Program::EUnaryOperator>(aOperator) == Program::EUnaryOperator::Negate ? "-" : "NOT";
}

std::string ComparisonName(ECompare aComparison)
{
    switch (aComparison)
    {
    case ECompare::Less:
        return "<";
    case ECompare::Equal:
        return "=";
    case ECompare::LessOrEqual:
        return "<=";
    case ECompare::Greater:
        return ">";
    case ECompare::NotEqual:
        return "<>";
    case ECompare::GreaterOrEqual:
        return ">=";
    }
    // Reached only for a value outside the listed comparisons.
    return "?";
}

// Whether the slot an operation names is one of the shared variables.
bool NamesShared(EOpcode aOpcode)
{
    // Only these six opcodes read the shared table; every other slot operand names a procedure
    // variable.
    return aOpcode == EOpcode::LoadShared || aOpcode == EOpcode::LoadSharedNumber ||
           aOpcode == EOpcode::StoreShared || aOpcode == EOpcode::StoreSharedNumber ||
           aOpcode == EOpcode::LoadSharedElement || aOpcode == EOpcode::StoreSharedElement;
}

} // namespace

CCodeListing::CCodeListing(const Program::CProgram& aProgram, const CCompiledProcedure& aCode)
    : mProgram(aProgram), mCode(aCode)
{
}

std::string CCodeListing::Operation(std::int32_t aOffset) const
{
    const SOperation& operation = mCode.Code()[aOffset];
    // The text starts with the opcode name, and each field appends " name=value". A Slot operation
    // therefore reads as the name followed by " variable=<identifier> leaf=<mB>".
    std::string text(InfoOf(operation.mOpcode).mName);
    const auto field = [&text](const char* aName, const std::string& aValue)
    { text += std::string(" ") + aName + "=" + aValue; };
    const auto number = [](std::int32_t aValue) { return std::to_string(aValue); };
    const bool shared = NamesShared(operation.mOpcode);
    // Worked out for every operation, though only the layouts with a compare field print it.
    const std::string comparison = ComparisonName(operation.Comparison());
    switch (operation.Layout())
    {
    case EOperandLayout::None:
        break;
    case EOperandLayout::Constant:
        field("constant", CBreakpointLog::ShowConstant(mCode.Constant(operation.mA)));
        break;
    case EOperandLayout::Slot:
        field("variable", SlotName(operation.mA, shared));
        field("leaf", number(operation.mB));
        break;
    case EOperandLayout::Element:
        field("array", SlotName(operation.mA, shared));
        field("leaf", number(operation.mB));
        field("subscripts", number(operation.mC));
        break;
    case EOperandLayout::Parameter:
        field("parameter", UnitName(operation.mA));
        field("leaf", number(operation.mC));
        break;
    case EOperandLayout::Unit:
        field("variable", UnitName(operation.mA));
        field("subscripts", number(operation.mC));
        break;
    case EOperandLayout::LocalsArithmetic:
        // All three operands are procedure locals, so the shared table is never used here.
        field("target", SlotName(operation.mA, false));
        field("left", SlotName(operation.mB, false));
        field("right", SlotName(operation.mC, false));
        break;
    case EOperandLayout::LocalStep:
        field("target", SlotName(operation.mA, false));
        field("local", SlotName(operation.mB, false));
        field("plus", number(operation.mC));
        break;
    case EOperandLayout::LocalPlus:
        field("local", SlotName(operation.mA, false));
        field("plus", number(operation.mC));
        break;
    case EOperandLayout::ParameterPlus:
        field("parameter", UnitName(operation.mA));
        field("plus", number(operation.mC));
        break;
    case EOperandLayout::Conversion:
        // Here mA holds a type number, shown by name through TypeName.
        field("to", TypeName(operation.mA));
        field("depth", number(operation.mC));
        break;
    case EOperandLayout::Number:
        field("number", number(operation.mC));
        break;
    case EOperandLayout::CompareNumber:
        field("compare", comparison);
        field("number", number(operation.mC));
        break;
    case EOperandLayout::Operator:
        // UnaryGeneric shares this layout, but its mA is a unary operator and it has no result
        // type to show.
        if (operation.mOpcode == EOpcode::UnaryGeneric)
        {
            field("operator", UnaryOperatorName(operation.mA));
            break;
        }
        field("operator", BinaryOperatorName(operation.mA));
        field("result", TypeName(operation.mB));
        break;
    case EOperandLayout::Builtin:
        field(
            "function",
            std::string(
                Program::BuiltinFunctionInfo(static_cast<Program::EBuiltinFunction>(operation.mA)).Keyword));
        field("arguments", number(operation.mC));
        break;
    case EOperandLayout::Call:
        // A procedure index with no procedure behind it is shown as the bare number.
        field("procedure", mProgram.Procedure(operation.mA) == nullptr
                               ? number(operation.mA)
                               : mProgram.Procedure(operation.mA)->Name()->Identifier());
        field("arguments", number(operation.mC));
        break;
    case EOperandLayout::Jump:
        field("to", number(operation.mA));
        break;
    case EOperandLayout::JumpCompare:
        field("compare", comparison);
        field("number", number(operation.mC));
        field("to", number(operation.mA));
        break;
    case EOperandLayout::JumpLocalCompare:
        field("local", SlotName(operation.mB, false));
        field("compare", comparison);
        field("number", number(operation.mC));
        field("to", number(operation.mA));
        break;
    case EOperandLayout::JumpParameterCompare:
        field("parameter", UnitName(operation.mB));
        field("compare", comparison);
        field("number", number(operation.mC));
        field("to", number(operation.mA));
        break;
    case EOperandLayout::Loop:
        field("scratch", number(operation.mB));
        // A negative mC means the loop has no local, and the field is left out.
        if (operation.mC >= 0)
        {
            field("local", SlotName(operation.mC, false));
        }
        field("to", number(operation.mA));
        break;
    case EOperandLayout::Scratch:
        field("scratch", number(operation.mB));
        break;
    case EOperandLayout::CaseTest:
        field("operator", BinaryOperatorName(operation.mA));
        field("scratch", number(operation.mB));
        break;
    case EOperandLayout::Statement:
        field("instruction", number(operation.mA));
        field("operands", number(operation.mC));
        break;
    }
    return text;
}

void CCodeListing::Write(std::ostream& aOut) const
{
    const auto& instructions = mCode.Procedure().Instructions();
    for (std::int32_t offset = 0; offset < mCode.CodeSize(); ++offset)
    {
        const std::int32_t instruction = mCode.InstructionAt(offset);
        // Offsets are right-aligned in six columns.
        aOut << std::setw(6) << offset << "  line ";
        // A negative instruction index marks an operation that belongs to no instruction. Its "-"
        // is padded to five characters to line up with the setw(5) line numbers, and Line() + 1
        // shows lines counted from 1.
        if (instruction >= 0)
        {
            // The trailing std::right restores right alignment for the next offset.
            aOut << std::left << std::setw(5)
                 << instructions[static_cast<std::size_t>(instruction)]->Line() + 1 << std::right;
        }
        else
        {
            aOut << "-    ";
        }
        aOut << ' ' << Operation(offset) << '\n';
    }
}

void CCodeListing::WriteProgram(std::ostream& aOut, const Program::CProgram& aProgram)
{
    const auto write = [&](const Program::CProcedure& aProcedure, const std::string& aTitle)
    {
        // Each procedure is compiled again here, just for the listing.
        const CCompiledProcedure code = CCompiler::Compile(aProgram, aProcedure);
        aOut << aTitle << ":\n";
        CCodeListing(aProgram, code).Write(aOut);
    };
    write(aProgram.MainProcedure(), "main code");
    for (std::int32_t index = 0; index < aProgram.ProcedureCount(); ++index)
    {
        const Program::CProcedure* procedure = aProgram.Procedure(index);
        // Empty entries in the procedure table are skipped.
        if (procedure != nullptr)
        {
            // A procedure counts as a FUNCTION only when it has info with a return type; one
            // without info is titled SUB.
            const bool function = procedure->Info() != nullptr && procedure->Info()->ReturnType() != nullptr;
            write(*procedure, std::string(function ? "FUNCTION " : "SUB ") + procedure->Name()->Identifier());
        }
    }
}

std::string CCodeListing::SlotName(std::int32_t aSlot, bool aShared) const
{
    // aShared picks the program's shared table instead of the procedure's own.
    const Program::CVariableTable& table =
        aShared ? mProgram.SharedVariables() : mCode.Procedure().Variables();
    return table.Identifier(aSlot).Identifier();
}

std::string CCodeListing::UnitName(std::int32_t aUnit) const
{
    // A unit is an index into the compiled code's variables, not a slot in a variable table.
    return mCode.Variable(aUnit).Name().Identifier().Identifier();
}

} // namespace QBasic::Interpreter::Machine
