/*
 * Test helpers that run the parser on an in-memory source and turn its output into short texts
 * that tests compare with expected strings. ParseSource wraps the source in a memory stream,
 * parses it with a CP437 encoder, and copies either the program or the error, line and column into
 * SParseResult. DescribeExpression joins the DescribeUnit text of every unit in stored order.
 * DescribeInstructions applies DescribeInstruction to each entry of a list, and
 * DescribeInstruction recognises an instruction by trying dynamic_cast against one class after
 * another. Enum values become text by indexing name tables, so each table's order has to follow
 * its enum.
 */
#include "ParseHelpers.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Parser/CParser.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CUserFunctionUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "qbasic/Program/Instructions/CAssignmentInstruction.h"
#include "qbasic/Program/Instructions/CBLoadInstruction.h"
#include "qbasic/Program/Instructions/CBranchInstruction.h"
#include "qbasic/Program/Instructions/CDefSegInstruction.h"
#include "qbasic/Program/Instructions/CExtensionCommandInstruction.h"
#include "qbasic/Program/Instructions/CFileCloseInstruction.h"
#include "qbasic/Program/Instructions/CFileGetInstruction.h"
#include "qbasic/Program/Instructions/CFileLineInputInstruction.h"
#include "qbasic/Program/Instructions/CFileOpenInstruction.h"
#include "qbasic/Program/Instructions/CFilePutInstruction.h"
#include "qbasic/Program/Instructions/CFileSeekInstruction.h"
#include "qbasic/Program/Instructions/CForInitInstruction.h"
#include "qbasic/Program/Instructions/CForInstruction.h"
#include "qbasic/Program/Instructions/CForNextInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsLineInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsPutInstruction.h"
#include "qbasic/Program/Instructions/CIfInstruction.h"
#include "qbasic/Program/Instructions/CLoopStartInstruction.h"
#include "qbasic/Program/Instructions/CMidInstruction.h"
#include "qbasic/Program/Instructions/COutInstruction.h"
#include "qbasic/Program/Instructions/CRedimInstruction.h"
#include "qbasic/Program/Instructions/CSelectCaseInstruction.h"
#include "qbasic/Program/Instructions/CSelectInstruction.h"
#include "qbasic/Program/Instructions/CSubCallInstruction.h"
#include "util/CMemoryStream.h"
#include "util/FloatText.h"

#include <array>
#include <map>
#include <stdexcept>

namespace QBasic::Parser::Testing
{

using namespace Program;

namespace
{

// Picks the type-suffix character by the enumerator's underlying value, so the six entries must
// stay in EPrimitiveType order.
char Suffix(EPrimitiveType aType)
{
    constexpr std::array<char, 6> Suffixes = {'*', '%', '&', '@', '!', '$'};
    return Suffixes[static_cast<std::size_t>(aType)];
}

// Names a binary operator by its enumerator's position in Names, so the 17 entries must stay in
// EBinaryOperator order.
std::string BinaryName(EBinaryOperator aOperator)
{
    constexpr std::array<const char*, 17> Names = {
        "Add",          "Concatenate", "Power", "Subtract",  "Multiply",    "Divide",
        "IntegerDivide", "Modulo",     "And",   "Or",        "Xor",         "Equal",
        "NotEqual",     "Less",        "LessOrEqual", "Greater", "GreaterOrEqual"};
    return Names[static_cast<std::size_t>(aOperator)];
}

// Keyword text of a built-in function, looked up the same way; the 18 names follow
// EBuiltinFunction's order.
std::string BuiltinName(EBuiltinFunction aFunction)
{
    constexpr std::array<const char*, 18> Names = {"ASC",   "CHR$",   "COMMAND$", "EOF",    "FREEFILE", "INKEY$",
                                                   "INT",   "LEN",    "LOF",      "LTRIM$", "MID$",     "RND",
                                                   "RTRIM$", "SGN",   "SPACE$",   "STR$",   "VAL",      "VARSEG"};
    return Names[static_cast<std::size_t>(aFunction)];
}

// Renders a constant with its type mark. INTEGER and LONG print as the integral value plus suffix
// (7%, 65535&), SINGLE as its shortest text plus '!', and strings in quotes with no escaping. Any
// other type gives "?".
std::string DescribeValue(const CValue& aValue)
{
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
    case EPrimitiveType::Long:
        return std::to_string(aValue.IntegralValue()) + Suffix(aValue.Type());
    case EPrimitiveType::Single:
        return Util::ShortestText(aValue.SingleValue()) + "!";
    case EPrimitiveType::String:
        return "\"" + aValue.StringValue() + "\"";
    default:
        return "?";
    }
}

// Parenthesised, comma-separated descriptions of each expression; an empty list gives "()".
std::string DescribeList(const std::vector<CExpressionPtr>& aExpressions)
{
    std::string text = "(";
    for (std::size_t i = 0; i < aExpressions.size(); ++i)
    {
        text += (i == 0 ? "" : ", ") + DescribeExpression(*aExpressions[i]);
    }
    return text + ")";
}

// Built-in and user functions share their argument list through AsFunction; only the name comes
// from the specific view.
std::string DescribeUnit(const CUnit& aUnit)
{
    switch (aUnit.UnitType())
    {
    case EUnitType::BinaryOperator:
        return BinaryName(aUnit.AsBinaryOperator().Operator()) + Suffix(aUnit.AsBinaryOperator().ResultType());
    case EUnitType::UnaryOperator:
        return std::string(aUnit.AsUnaryOperator().Operator() == EUnaryOperator::Negate ? "Negate" : "Not") +
               Suffix(aUnit.AsUnaryOperator().ResultType());
    case EUnitType::BuiltinFunction:
        return BuiltinName(aUnit.AsBuiltinFunction().Function()) + DescribeList(aUnit.AsFunction().Arguments());
    case EUnitType::UserFunction:
        return aUnit.AsUserFunction().Name().Identifier() + DescribeList(aUnit.AsFunction().Arguments());
    case EUnitType::Value:
        return DescribeValue(aUnit.AsValue().Value());
    case EUnitType::Variable: {
        const CVariableUnit& variable = aUnit.AsVariable();
        // A variable is assembled as name, subscripts, +offset, () and @ in that order, e.g.
        // local@ as an assignment target and plain count when read.
        std::string text = variable.Name().Identifier().Identifier();
        if (!variable.Subscripts().empty())
        {
            text += DescribeList(variable.Subscripts());
        }
        // A zero offset prints nothing.
        if (variable.RecordOffset() != 0)
        {
            text += "+" + std::to_string(variable.RecordOffset());
        }
        if (variable.IsArrayReference())
        {
            text += "()";
        }
        if (variable.IsReference())
        {
            text += "@";
        }
        return text;
    }
    }
    // Reached only for a UnitType outside the cases handled above.
    return "?";
}

// Null when the instruction is not a T, which lets DescribeInstruction test one class per if.
template <typename T>
const T* As(const IInstruction& aInstruction)
{
    return dynamic_cast<const T*>(&aInstruction);
}

// Jump targets print as "->" and the instruction index, e.g. "->7".
std::string Target(std::int32_t aTarget)
{
    return "->" + std::to_string(aTarget);
}

// A range prints as "a TO b", an IS test with its operator from a table that follows the operator
// enum's order, and any other case as its lone expression.
std::string DescribeCase(const CSelectCase& aCase)
{
    switch (aCase.GetType())
    {
    case ECaseType::Range:
        return DescribeExpression(aCase.GetExpression()) + " TO " + DescribeExpression(aCase.GetEndExpression());
    case ECaseType::Is: {
        constexpr std::array<const char*, 6> Operators = {"<", "<=", ">", ">=", "=", "<>"};
        return std::string("IS ") + Operators[static_cast<std::size_t>(aCase.GetOperator())] + " " +
               DescribeExpression(aCase.GetExpression());
    }
    default:
        return DescribeExpression(aCase.GetExpression());
    }
}

// The first cast that succeeds picks the text, so a class deriving from one tested earlier would
// be described as that earlier class; an unknown class yields "?".
std::string DescribeInstruction(const IInstruction& aInstruction)
{
    auto e = [](const CExpression& aExpression) { return DescribeExpression(aExpression); };
    if (const auto* i = As<CAssignmentInstruction>(aInstruction))
    {
        return std::string(i->BinaryCopy() ? "Copy " : "Let ") + e(i->TargetExpression()) + " = " + e(i->Expression());
    }
    if (const auto* i = As<CBranchInstruction>(aInstruction))
    {
        return "Branch" + Target(i->GetNextInstruction());
    }
    if (const auto* i = As<CIfInstruction>(aInstruction))
    {
        return "If " + e(i->GetConditionExpression()) + Target(i->GetNextInstruction());
    }
    if (const auto* i = As<CLoopStartInstruction>(aInstruction))
    {
        // Prints whether the loop stops on until or continues while, then the condition only when
        // there is one, then the jump target.
        return std::string("LoopStart ") + (i->GetUntil() ? "until" : "while") +
               (i->GetExpression() ? " " + e(*i->GetExpression()) : "") + Target(i->GetNextInstruction());
    }
    if (const auto* i = As<CForInitInstruction>(aInstruction))
    {
        // Prints its stack slot after "@" and its bounds, adding STEP only when one was written.
        return "ForInit@" + std::to_string(i->GetStackOffset()) + " " + e(i->TargetExpression()) + " = " +
               e(i->GetStartExpression()) + " TO " + e(i->GetEndExpression()) +
               (i->GetStepExpression() ? " STEP " + e(*i->GetStepExpression()) : "");
    }
    if (const auto* i = As<CForInstruction>(aInstruction))
    {
        return "For@" + std::to_string(i->GetStackOffset()) + Target(i->GetNextInstruction());
    }
    if (const auto* i = As<CForNextInstruction>(aInstruction))
    {
        // Shares the slot printed by ForInit and For, and points back with "<-" to the index it
        // returns to.
        return "ForNext@" + std::to_string(i->GetStackOffset()) + "<-" + std::to_string(i->GetStartInstruction());
    }
    if (const auto* i = As<CSelectInstruction>(aInstruction))
    {
        return "Select@" + std::to_string(i->GetStackOffset()) + " " + e(i->GetExpression());
    }
    if (const auto* i = As<CSelectCaseInstruction>(aInstruction))
    {
        std::string text = "Case@" + std::to_string(i->GetStackOffset());
        for (std::size_t c = 0; c < i->GetCases().size(); ++c)
        {
            text += (c == 0 ? " " : "; ") + DescribeCase(i->GetCases()[c]);
        }
        return text + Target(i->GetNextInstruction());
    }
    if (const auto* i = As<CSubCallInstruction>(aInstruction))
    {
        return "Call " + i->GetSubName().Identifier() + DescribeList(i->GetArguments());
    }
    if (const auto* i = As<CMidInstruction>(aInstruction))
    {
        return "Mid " + e(i->TargetExpression()) + ", " + e(i->StartExpression()) + " = " + e(i->Expression());
    }
    if (const auto* i = As<CFileOpenInstruction>(aInstruction))
    {
        // Any mode other than Input prints as Binary.
        return "Open " + e(i->PathExpression()) + (i->Mode() == EFileMode::Input ? " Input #" : " Binary #") +
               e(i->NumberExpression());
    }
    if (const auto* i = As<CFileCloseInstruction>(aInstruction))
    {
        return "Close " + e(i->FileNumberExpression());
    }
    if (const auto* i = As<CFileGetInstruction>(aInstruction))
    {
        return "Get " + e(i->FileNumberExpression()) + ", " + e(i->TargetExpression());
    }
    if (const auto* i = As<CFilePutInstruction>(aInstruction))
    {
        return "Put " + e(i->FileNumberExpression()) + ", " + e(i->SourceExpression());
    }
    if (const auto* i = As<CFileLineInputInstruction>(aInstruction))
    {
        return "LineInput " + e(i->FileNumberExpression()) + ", " + e(i->TargetExpression());
    }
    if (const auto* i = As<CFileSeekInstruction>(aInstruction))
    {
        return "Seek " + e(i->NumberExpression()) + ", " + e(i->PositionExpression());
    }
    if (const auto* i = As<CGraphicsLineInstruction>(aInstruction))
    {
        constexpr std::array<const char*, 3> Types = {"Line", "Box", "FilledBox"};
        return std::string(Types[static_cast<std::size_t>(i->Type())]) + " " + e(i->X0Expression()) + ", " +
               e(i->Y0Expression()) + " - " + e(i->X1Expression()) + ", " + e(i->Y1Expression()) + ", " +
               e(i->ColourExpression());
    }
    if (const auto* i = As<CGraphicsPutInstruction>(aInstruction))
    {
        constexpr std::array<const char*, 3> Operations = {"And", "Or", "PSet"};
        return std::string("GraphicsPut ") + e(i->XExpression()) + ", " + e(i->YExpression()) + ", " +
               e(i->ImageExpression()) + " " + Operations[static_cast<std::size_t>(i->Operation())];
    }
    if (const auto* i = As<COutInstruction>(aInstruction))
    {
        return "Out " + e(i->PortExpression()) + ", " + e(i->DataExpression());
    }
    if (const auto* i = As<CDefSegInstruction>(aInstruction))
    {
        return "DefSeg " + e(*i->AddressExpression());
    }
    if (const auto* i = As<CBLoadInstruction>(aInstruction))
    {
        return "BLoad " + e(i->FileNameExpression());
    }
    if (const auto* i = As<CRedimInstruction>(aInstruction))
    {
        return "Redim " + i->Name().Identifier().Identifier() + " " + e(i->SubscriptExpression());
    }
    if (const auto* i = As<CExtensionCommandInstruction>(aInstruction))
    {
        static const std::map<EExtensionCommand, std::string> Names = {
            {EExtensionCommand::KeyRate, "KeyRate"}, {EExtensionCommand::KeyStop, "KeyStop"},
            {EExtensionCommand::Play, "Play"},       {EExtensionCommand::Music, "Music"},
            {EExtensionCommand::Sound, "Sound"},
        };
        // at() throws std::out_of_range for a command missing from Names, so each extension
        // command needs an entry here before tests can describe it.
        return Names.at(i->Command()) + DescribeList(i->Arguments());
    }
    return "?";
}

} // namespace

// Parse runs to completion before Success is read; a CSourceError thrown for malformed text or an
// unconvertible literal passes out of this function untouched.
SParseResult ParseSource(std::string_view aSource)
{
    Util::CMemoryStream stream(aSource);
    const CCP437Encoder encoder;
    CParser parser(stream, encoder);
    parser.Parse();
    SParseResult result;
    // Only one side of the result is filled: on success Line and Pos stay -1 and Error keeps its
    // default, and on failure Program stays null.
    if (parser.Success())
    {
        result.Program = parser.GetProgram();
    }
    else
    {
        result.Error = parser.GetError();
        result.Line = parser.GetErrorLine();
        result.Pos = parser.GetErrorPos();
    }
    return result;
}

// Units are joined with single spaces in stored order, e.g. "Add% score lives"; an expression with
// no units gives an empty string.
std::string DescribeExpression(const CExpression& aExpression)
{
    std::string text;
    for (const CUnitPtr& unit : aExpression.Units())
    {
        text += (text.empty() ? "" : " ") + DescribeUnit(*unit);
    }
    return text;
}

// One text per instruction in list order, so the "->N" targets in the texts index this same
// vector.
std::vector<std::string> DescribeInstructions(const std::vector<CInstructionPtr>& aInstructions)
{
    std::vector<std::string> texts;
    for (const CInstructionPtr& instruction : aInstructions)
    {
        texts.push_back(DescribeInstruction(*instruction));
    }
    return texts;
}

// Throws std::logic_error, so a test whose source failed or compiled to nothing stops with a
// message instead of touching an empty list.
const IInstruction& FirstInstruction(const SParseResult& aResult)
{
    if (!aResult.Program || aResult.Program->MainProcedure().Instructions().empty())
    {
        throw std::logic_error("the source was expected to compile to at least one instruction");
    }
    return *aResult.Program->MainProcedure().Instructions().front();
}

} // namespace QBasic::Parser::Testing
