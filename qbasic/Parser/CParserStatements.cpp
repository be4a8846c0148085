// CParser: assignment, SUB calls and the string, file, graphics and hardware statements.

#include "qbasic/Parser/CParser.h"

#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "qbasic/Program/Instructions/CAssignmentInstruction.h"
#include "qbasic/Program/Instructions/CBLoadInstruction.h"
#include "qbasic/Program/Instructions/CDefSegInstruction.h"
#include "qbasic/Program/Instructions/CExtensionCommandInstruction.h"
#include "qbasic/Program/Instructions/CFileCloseInstruction.h"
#include "qbasic/Program/Instructions/CFileGetInstruction.h"
#include "qbasic/Program/Instructions/CFileLineInputInstruction.h"
#include "qbasic/Program/Instructions/CFileOpenInstruction.h"
#include "qbasic/Program/Instructions/CFilePutInstruction.h"
#include "qbasic/Program/Instructions/CFileSeekInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsLineInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsPutInstruction.h"
#include "qbasic/Program/Instructions/CMidInstruction.h"
#include "qbasic/Program/Instructions/COutInstruction.h"
#include "qbasic/Program/Instructions/CRedimInstruction.h"
#include "qbasic/Program/Instructions/CSubCallInstruction.h"
#include "util/Contracts.h"

#include <algorithm>
#include <array>

namespace QBasic::Parser
{

using Program::CExpressionPtr;
using Program::CIdentifier;
using Program::CTypePtr;
using Program::EPrimitiveType;
using Program::EType;

// The target is read first, then "=" and the value. A whole array cannot be assigned. A record
// target takes its value as a reference, which must be a lone variable of the same record type,
// and the assignment is flagged as a record copy. Any other target converts the value to its
// primitive type.
bool CParser::ReadAssignment()
{
    CTypePtr targetType;
    CExpressionPtr target;
    if (!ReadAssignableExpression(targetType, target))
    {
        return false;
    }
    const EType kind = targetType->Type();
    if (kind == EType::Array || kind == EType::ArrayReference)
    {
        return ParseError(EParseError::InvalidAssignmentTarget);
    }
    // A whole record is copied from another record variable of the same type.
    const bool record = kind == EType::Record;
    CExpressionPtr value;
    if (!ExpectSymbol("=") ||
        !ParseExpression(record, record ? EPrimitiveType::Reference : targetType->PrimitiveType(), value) ||
        (record && !CheckWholeValue(*value, *targetType)))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::CAssignmentInstruction>(std::move(target), std::move(value), record));
    return true;
}

// The expression fits only when it is a single variable unit. For an array parameter, that
// variable must be an array reference whose element type equals the parameter's element type.
// Otherwise it must be a reference whose type equals the expected type exactly. A mismatch reports
// TypeMismatch, and the result is false.
bool CParser::CheckWholeValue(const Program::CExpression& aExpression, const Program::CType& aExpected)
{
    // A record or array parameter, or the source of a record copy, must designate a
    // variable of exactly that shape: a number there has nothing to copy or bind.
    const auto& units = aExpression.Units();
    bool fits = false;
    if (units.size() == 1 && units.front()->UnitType() == Program::EUnitType::Variable)
    {
        const Program::CVariableUnit& variable = units.front()->AsVariable();
        if (aExpected.Type() == EType::ArrayReference)
        {
            fits = variable.IsArrayReference() && variable.TargetType().Equals(*aExpected.SubType());
        }
        else
        {
            fits = variable.IsReference() && variable.TargetType().Equals(aExpected);
        }
    }
    return fits || ParseError(EParseError::TypeMismatch);
}

// The caller guarantees that the current token names a declared procedure, so FindProcedure is
// dereferenced unchecked. Arguments follow without parentheses, one per parameter and separated by
// commas. A SUB with no parameters reads none, and any further tokens are left to the caller.
bool CParser::ReadSubCall()
{
    const CIdentifier name(mToken->Text());
    const Program::CProcedureInfoPtr info = *mNames.FindProcedure(name);
    Consume();
    std::vector<CExpressionPtr> arguments;
    for (const Program::CArgument& parameter : info->Arguments())
    {
        CExpressionPtr argument;
        if ((!arguments.empty() && !ExpectSymbol(",")) || !ReadArgumentFor(parameter, argument))
        {
            return false;
        }
        arguments.push_back(std::move(argument));
    }
    mCode.Emit(std::make_shared<Program::CSubCallInstruction>(name, mProgram->ProcedureIndex(name), std::move(arguments)));
    return true;
}

// Array and record parameters take a lone whole variable of the matching shape. Other parameters
// take an expression of the parameter's primitive type.
bool CParser::ReadArgumentFor(const Program::CArgument& aParameter, CExpressionPtr& aArgument)
{
    // A lone variable is passed by reference, anything else by value.
    const Program::CType& type = *aParameter.Type();
    switch (type.Type())
    {
    case EType::ArrayReference:
        return ParseExpression(true, EPrimitiveType::ArrayReference, aArgument) && CheckWholeValue(*aArgument, type);
    case EType::Record:
        return ParseExpression(true, EPrimitiveType::Reference, aArgument) && CheckWholeValue(*aArgument, type);
    default:
        return ParseExpression(true, type.PrimitiveType(), aArgument);
    }
}

bool CParser::ReadIntegerExpression(CExpressionPtr& aExpression)
{
    return ParseExpression(false, EPrimitiveType::Integer, aExpression);
}

bool CParser::ReadLongExpression(CExpressionPtr& aExpression)
{
    return ParseExpression(false, EPrimitiveType::Long, aExpression);
}

// The "#" is optional, so "#1" and "1" both work, and the number is a LONG expression.
bool CParser::ReadFileNumber(CExpressionPtr& aNumber)
{
    if (IsSymbol("#"))
    {
        Consume();
    }
    return ReadLongExpression(aNumber);
}

// The target must be STRING storage: a scalar, an array element or a record field. A mismatch is
// reported at the target's first token.
bool CParser::ReadStringTarget(CExpressionPtr& aTarget)
{
    const CTokenPtr targetToken = mToken;
    CTypePtr type;
    if (!ReadAssignableExpression(type, aTarget))
    {
        return false;
    }
    if (type->Type() != EType::Primitive || type->PrimitiveType() != EPrimitiveType::String)
    {
        return ParseError(EParseError::TypeMismatch, targetToken);
    }
    return true;
}

bool CParser::ReadCoordinatePair(CExpressionPtr& aX, CExpressionPtr& aY)
{
    return ExpectSymbol("(") && ReadIntegerExpression(aX) && ExpectSymbol(",") && ReadIntegerExpression(aY) &&
           ExpectSymbol(")");
}

// Reads "MID$(target, start) = value", where start is a LONG and value a STRING. No length
// argument is read.
bool CParser::ReadMidStatement()
{
    Consume();
    CExpressionPtr target;
    CExpressionPtr start;
    CExpressionPtr value;
    if (!ExpectSymbol("(") || !ReadStringTarget(target) || !ExpectSymbol(",") || !ReadLongExpression(start) ||
        !ExpectSymbol(")") || !ExpectSymbol("=") || !ParseExpression(false, EPrimitiveType::String, value))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::CMidInstruction>(std::move(target), std::move(start), std::move(value)));
    return true;
}

// Reads "OPEN path FOR INPUT|BINARY AS [#]n". APPEND, OUTPUT and RANDOM are recognised but
// reported as Unsupported, and any other word as ExpectedKeyword.
bool CParser::ReadOpenStatement()
{
    Consume();
    CExpressionPtr path;
    if (!ParseExpression(false, EPrimitiveType::String, path) || !ExpectKeyword("FOR"))
    {
        return false;
    }
    Program::EFileMode mode = Program::EFileMode::Input;
    if (IsKeyword("BINARY"))
    {
        mode = Program::EFileMode::Binary;
    }
    else if (IsKeyword("APPEND") || IsKeyword("OUTPUT") || IsKeyword("RANDOM"))
    {
        return ParseError(EParseError::Unsupported);
    }
    else if (!IsKeyword("INPUT"))
    {
        return ParseError(EParseError::ExpectedKeyword);
    }
    Consume();
    CExpressionPtr number;
    if (!ExpectKeyword("AS") || !ReadFileNumber(number))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::CFileOpenInstruction>(std::move(path), mode, std::move(number)));
    return true;
}

// Emits one close instruction per file number in "CLOSE #1, #2". At least one number is required.
bool CParser::ReadCloseStatement()
{
    Consume();
    while (true)
    {
        CExpressionPtr number;
        if (!ReadFileNumber(number))
        {
            return false;
        }
        mCode.Emit(std::make_shared<Program::CFileCloseInstruction>(std::move(number)));
        if (!IsSymbol(","))
        {
            return true;
        }
        Consume();
    }
}

// Only the form "GET #n, , target" is read, with the position left out, so both commas must follow
// the number directly.
bool CParser::ReadGetStatement()
{
    Consume();
    CExpressionPtr number;
    if (!ReadFileNumber(number))
    {
        return false;
    }
    // Binary files are read at their position: a record number has no place here.
    for (int comma = 0; comma < 2; ++comma)
    {
        if (!IsSymbol(","))
        {
            return ParseError(EParseError::Unsupported);
        }
        Consume();
    }
    CTypePtr type;
    CExpressionPtr target;
    if (!ReadAssignableExpression(type, target))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::CFileGetInstruction>(std::move(number), std::move(target)));
    return true;
}

bool CParser::ReadPutStatement()
{
    Consume();
    // A "(" right after PUT selects the graphics form "PUT (x, y), image, op". Anything else is
    // the file form.
    return IsSymbol("(") ? ReadGraphicsPut() : ReadFilePut();
}

// Same shape as GET: "PUT #n, , source". A missing first comma is Unsupported, and a record number
// between the commas fails ExpectSymbol.
bool CParser::ReadFilePut()
{
    CExpressionPtr number;
    if (!ReadFileNumber(number))
    {
        return false;
    }
    if (!IsSymbol(","))
    {
        return ParseError(EParseError::Unsupported);
    }
    Consume();
    CTypePtr type;
    CExpressionPtr source;
    if (!ExpectSymbol(",") || !ReadAssignableExpression(type, source))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::CFilePutInstruction>(std::move(number), std::move(source)));
    return true;
}

// The image is parsed as a reference. The operation is required and must be PSET, AND or OR, as in
// "PUT (10, 20), sprite, PSET".
bool CParser::ReadGraphicsPut()
{
    CExpressionPtr x;
    CExpressionPtr y;
    CExpressionPtr image;
    if (!ReadCoordinatePair(x, y) || !ExpectSymbol(",") || !ParseExpression(true, EPrimitiveType::Reference, image))
    {
        return false;
    }
    // The operation cannot be left out.
    if (IsEndStatement())
    {
        return ParseError(EParseError::ExpectedKeyword);
    }
    if (!ExpectSymbol(","))
    {
        return false;
    }
    Program::EPutOperation operation = Program::EPutOperation::PSet;
    if (IsKeyword("AND"))
    {
        operation = Program::EPutOperation::And;
    }
    else if (IsKeyword("OR"))
    {
        operation = Program::EPutOperation::Or;
    }
    else if (!IsKeyword("PSET"))
    {
        return ParseError(EParseError::ExpectedKeyword);
    }
    Consume();
    mCode.Emit(
        std::make_shared<Program::CGraphicsPutInstruction>(std::move(x), std::move(y), std::move(image), operation));
    return true;
}

// Dispatches LINE INPUT. Otherwise it reads "LINE (x0, y0)-(x1, y1), colour", where the colour is
// required, optionally followed by ", B" or ", BF". B and BF arrive as identifier tokens, not
// keywords.
bool CParser::ReadLineStatement()
{
    Consume();
    if (IsKeyword("INPUT"))
    {
        return ReadLineInput();
    }
    CExpressionPtr x0;
    CExpressionPtr y0;
    CExpressionPtr x1;
    CExpressionPtr y1;
    CExpressionPtr colour;
    if (!ReadCoordinatePair(x0, y0) || !ExpectSymbol("-") || !ReadCoordinatePair(x1, y1) || !ExpectSymbol(",") ||
        !ReadIntegerExpression(colour))
    {
        return false;
    }
    Program::ELineType type = Program::ELineType::Line;
    if (IsSymbol(","))
    {
        Consume();
        if (IsIdentifier() && mToken->Text() == "B")
        {
            type = Program::ELineType::Box;
        }
        else if (IsIdentifier() && mToken->Text() == "BF")
        {
            type = Program::ELineType::FilledBox;
        }
        else
        {
            return ParseError(EParseError::ExpectedIdentifier);
        }
        Consume();
    }
    mCode.Emit(std::make_shared<Program::CGraphicsLineInstruction>(std::move(x0), std::move(y0), std::move(x1),
                                                                   std::move(y1), std::move(colour), type));
    return true;
}

bool CParser::ReadLineInput()
{
    Consume();
    CExpressionPtr number;
    CExpressionPtr target;
    // Unlike ReadFileNumber, this form requires the "#".
    if (!ExpectSymbol("#") || !ReadLongExpression(number) || !ExpectSymbol(",") || !ReadStringTarget(target))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::CFileLineInputInstruction>(std::move(number), std::move(target)));
    return true;
}

// Reads "SEEK [#]n, position", with the position as a LONG.
bool CParser::ReadSeekStatement()
{
    Consume();
    CExpressionPtr number;
    CExpressionPtr position;
    if (!ReadFileNumber(number) || !ExpectSymbol(",") || !ReadLongExpression(position))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::CFileSeekInstruction>(std::move(number), std::move(position)));
    return true;
}

// Reads "OUT port, data", both INTEGER expressions.
bool CParser::ReadOutStatement()
{
    Consume();
    CExpressionPtr port;
    CExpressionPtr data;
    if (!ReadIntegerExpression(port) || !ExpectSymbol(",") || !ReadIntegerExpression(data))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::COutInstruction>(std::move(port), std::move(data)));
    return true;
}

// Called on DEF and then expects SEG. With "= address", the address is parsed as a reference, so
// it must designate a variable. BLOAD later loads into that variable.
bool CParser::ReadDefSegStatement()
{
    Consume();
    if (!ExpectKeyword("SEG"))
    {
        return false;
    }
    // DEF SEG alone selects the default segment, which the program never reads.
    if (IsEndStatement())
    {
        return true;
    }
    CExpressionPtr address;
    if (!ExpectSymbol("=") || !ParseExpression(false, EPrimitiveType::Reference, address))
    {
        return false;
    }
    mCode.Emit(std::make_shared<Program::CDefSegInstruction>(std::move(address)));
    return true;
}

// Reads "BLOAD path[, offset]". Only the path reaches the instruction.
bool CParser::ReadBLoadStatement()
{
    Consume();
    CExpressionPtr path;
    if (!ParseExpression(false, EPrimitiveType::String, path))
    {
        return false;
    }
    if (IsSymbol(","))
    {
        // The offset is read for its syntax; the data always lands at the DEF SEG variable.
        Consume();
        CExpressionPtr offset;
        if (!ReadIntegerExpression(offset))
        {
            return false;
        }
    }
    mCode.Emit(std::make_shared<Program::CBLoadInstruction>(std::move(path)));
    return true;
}

// Each named array must already exist as an array. It takes one INTEGER bound, and each produces
// its own instruction, as in "REDIM a(n), b(m)".
bool CParser::ReadRedimStatement()
{
    Consume();
    while (true)
    {
        if (!ExpectIdentifier())
        {
            return false;
        }
        const auto array = mNames.GetVariableInfo(CIdentifier(mToken->Text()), true);
        if (!array)
        {
            return ParseError(EParseError::UndeclaredVariable);
        }
        Consume();
        CExpressionPtr bound;
        if (!ExpectSymbol("(") || !ReadIntegerExpression(bound) || !ExpectSymbol(")"))
        {
            return false;
        }
        mCode.Emit(std::make_shared<Program::CRedimInstruction>(array->Name, std::move(bound)));
        if (!IsSymbol(","))
        {
            return true;
        }
        Consume();
    }
}

bool CParser::ReadExtensionCommand()
{
    // The commands' arguments; those after the required ones may be left out, from the end.
    struct SSyntax
    {
        std::string_view mKeyword;
        Program::EExtensionCommand mCommand;
        std::vector<EPrimitiveType> mArguments;
        std::size_t mRequired;
    };
    // mRequired counts the leading arguments that must be present. For example, "QB.KEYRATE 30"
    // and "QB.KEYRATE 30, 250" are both valid, while QB.SOUND always needs two arguments.
    static const std::array<SSyntax, 5> Syntaxes = {{
        // The repeat period, then optionally the delay before the first repeat.
        {"QB.KEYRATE", Program::EExtensionCommand::KeyRate, {EPrimitiveType::Integer, EPrimitiveType::Integer}, 1},
        {"QB.KEYSTOP", Program::EExtensionCommand::KeyStop, {}, 0},
        {"QB.PLAY", Program::EExtensionCommand::Play, {EPrimitiveType::String}, 1},
        {"QB.MUSIC", Program::EExtensionCommand::Music, {EPrimitiveType::String, EPrimitiveType::String}, 1},
        {"QB.SOUND", Program::EExtensionCommand::Sound, {EPrimitiveType::Integer, EPrimitiveType::Single}, 2},
    }};
    const auto syntax = std::find_if(Syntaxes.begin(), Syntaxes.end(),
                                     [this](const SSyntax& aSyntax) { return aSyntax.mKeyword == mToken->Text(); });
    // The caller dispatches here only for a keyword in this table.
    Util::Require(syntax != Syntaxes.end(), "an extension command keyword");
    Consume();
    std::vector<CExpressionPtr> arguments;
    for (const EPrimitiveType type : syntax->mArguments)
    {
        if (!arguments.empty())
        {
            // Once the required arguments are read, a missing comma ends the list, while before
            // that point a comma is demanded. The first argument needs no comma.
            if (arguments.size() >= syntax->mRequired && !IsSymbol(","))
            {
                break;
            }
            if (!ExpectSymbol(","))
            {
                return false;
            }
        }
        CExpressionPtr argument;
        if (!ParseExpression(false, type, argument))
        {
            return false;
        }
        arguments.push_back(std::move(argument));
    }
    mCode.Emit(
        std::make_shared<Program::CExtensionCommandInstruction>(syntax->mCommand, std::move(arguments)));
    return true;
}

bool CParser::ReadRemStatement()
{
    // The rest of the line is dropped by the tokeniser before REM is consumed, so the comment text
    // is not parsed as code.
    mTokeniser.SkipLine();
    Consume();
    return true;
}

bool CParser::ReadIgnoredStatement()
{
    // WIDTH, SCREEN and RANDOMIZE: the one mode, the one screen and a generator seeded
    // at start-up need no code; the expression is still checked.
    Consume();
    CExpressionPtr ignored;
    // Exactly one INTEGER expression is required, as in "SCREEN 13", and it is discarded.
    return ReadIntegerExpression(ignored);
}

} // namespace QBasic::Parser
