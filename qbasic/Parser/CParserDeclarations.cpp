// CParser: declarations (DECLARE, SUB and FUNCTION blocks, TYPE, CONST, DIM, DEFINT).

#include "qbasic/Parser/CParser.h"

#include "qbasic/Program/Instructions/CBranchInstruction.h"
#include "util/Contracts.h"

#include <algorithm>

namespace QBasic::Parser
{

using Program::CArgument;
using Program::CIdentifier;
using Program::CType;
using Program::CTypePtr;
using Program::CValue;
using Program::EPrimitiveType;
using Program::ESuffix;
using Program::EType;

// Called with AS as the current token. A name with a type suffix, such as "a% AS INTEGER", is
// rejected before AS is consumed. On success the type name is still the current token, because
// ReadTypeName does not consume it, so each caller must Consume it.
bool CParser::ReadAsClause(const CIdentifier& aName, CTypePtr& aType)
{
    // A name that carries a type suffix already has its type.
    if (aName.Suffix() != ESuffix::None)
    {
        return ParseError(EParseError::InvalidDeclaration);
    }
    Consume();
    return ReadTypeName(aType);
}

// Reads DECLARE {SUB|FUNCTION} name (parameters). The list must be in parentheses, because
// ReadParameters demands "(". The procedure is entered both in the name tables and in the program,
// so later calls can resolve it with ProcedureIndex. For example, "DECLARE FUNCTION f$ (a)" gives
// a STRING result and one INTEGER parameter a.
bool CParser::ReadDeclareStatement()
{
    Consume();
    const bool function = IsKeyword("FUNCTION");
    if (!function && !IsKeyword("SUB"))
    {
        return ParseError(EParseError::ExpectedKeyword);
    }
    Consume();
    if (!ExpectIdentifier())
    {
        return false;
    }
    const CIdentifier name(mToken->Text());
    // Only a FUNCTION may carry a suffix, because the suffix gives the result type.
    if (!function && name.Suffix() != ESuffix::None)
    {
        return ParseError(EParseError::InvalidSubName);
    }
    // The name must not already be in use, whether as a procedure, variable or constant.
    if (mNames.IsNameDefined(mToken->Text()))
    {
        return ParseError(EParseError::DuplicateDefinition);
    }
    Consume();
    std::vector<CArgument> parameters;
    if (!ReadParameters(parameters))
    {
        return false;
    }
    // Only the FUNCTION form stores a return type. Elsewhere, a non-null ReturnType() is how a
    // FUNCTION is told apart from a SUB, for example in ReadProcedureHeader and ReadExitProcedure.
    // An unsuffixed FUNCTION name returns INTEGER.
    auto info = function ? std::make_shared<const Program::CProcedureInfo>(
                               CType::Primitive(*GetIdentifierType(name, true)), std::move(parameters))
                         : std::make_shared<const Program::CProcedureInfo>(std::move(parameters));
    mNames.AddProcedure(name, std::move(info));
    mProgram->DeclareProcedure(name);
    return true;
}

// The parameter list is enclosed in parentheses, and "()" gives an empty list. Otherwise
// ReadParameter runs for each comma-separated entry until the closing ")".
bool CParser::ReadParameters(std::vector<CArgument>& aParameters)
{
    if (!ExpectSymbol("("))
    {
        return false;
    }
    if (IsSymbol(")"))
    {
        Consume();
        return true;
    }
    while (true)
    {
        if (!ReadParameter(aParameters))
        {
            return false;
        }
        if (!IsSymbol(","))
        {
            return ExpectSymbol(")");
        }
        Consume();
    }
}

// A parameter takes one of three forms: "name AS type", "name()" for an array reference, or a bare
// name typed by its suffix. A name repeated within the same list is a DuplicateDefinition.
bool CParser::ReadParameter(std::vector<CArgument>& aParameters)
{
    if (!ExpectIdentifier())
    {
        return false;
    }
    const CIdentifier name(mToken->Text());
    if (std::any_of(aParameters.begin(), aParameters.end(), [&name](const CArgument& aOther) { return aOther.Identifier() == name; }))
    {
        return ParseError(EParseError::DuplicateDefinition);
    }
    Consume();
    CTypePtr type;
    if (IsKeyword("AS"))
    {
        if (!ReadAsClause(name, type))
        {
            return false;
        }
        // A record parameter may not contain a period. Field paths are split off a name at its
        // periods, so "p.x AS Point" could not be told apart from field x of p.
        if (type->Type() == EType::Record && name.Name().find('.') != std::string::npos)
        {
            return ParseError(EParseError::IdentifierWithPeriod);
        }
        // Consumes the type name, which ReadAsClause left as the current token.
        Consume();
    }
    else if (IsSymbol("("))
    {
        Consume();
        if (!ExpectSymbol(")"))
        {
            return false;
        }
        // An array parameter has no bounds of its own. Its element type comes only from the
        // suffix, so "a$()" is a reference to a STRING array.
        type = CType::ArrayReference(CType::Primitive(*GetIdentifierType(name, true)));
    }
    else
    {
        type = CType::Primitive(*GetIdentifierType(name, true));
    }
    aParameters.emplace_back(name, std::move(type));
    return true;
}

// Packages everything parsed so far as the main procedure, which has no name, no info and no
// arguments. Taking the locals and the instructions leaves both empty for the first SUB or
// FUNCTION body. The stack size is read first, while mCode still holds the main body.
void CParser::RegisterMainProcedure()
{
    const std::int32_t stackSize = mCode.StackSize();
    mProgram->AddProcedure(std::nullopt, nullptr, mNames.TakeLocalVariables(), {}, mCode.TakeInstructions(),
                           stackSize);
    mMainRegistered = true;
}

// Called with SUB or FUNCTION as the current token. The procedure must have been DECLAREd earlier
// as the same kind, and must not have a body yet. The first header also closes and registers the
// main program. The state set here (mCurrentProcedure, mCurrentInfo, mArgumentVariables) is what
// ReadEndProcedure hands to the program.
bool CParser::ReadProcedureHeader()
{
    const bool function = IsKeyword("FUNCTION");
    // Procedures do not nest, and no block may stay open across a header.
    if (mCurrentProcedure || mCode.HasOpenBlocks())
    {
        return ParseError(EParseError::InvalidBlockEnd);
    }
    if (!mMainRegistered)
    {
        RegisterMainProcedure();
    }
    else
    {
        // Statements between procedures are checked but never run.
        mCode.TakeInstructions();
        mNames.TakeLocalVariables();
    }
    Consume();
    if (!ExpectIdentifier())
    {
        return false;
    }
    const CIdentifier name(mToken->Text());
    const Program::CProcedureInfoPtr* info = mNames.FindProcedure(name);
    // A missing declaration is rejected, and so is a mismatch of kind, such as a SUB header for a
    // name DECLAREd as a FUNCTION.
    if (info == nullptr || ((*info)->ReturnType() != nullptr) != function)
    {
        return ParseError(EParseError::UndeclaredProcedure);
    }
    if (mNames.HasBody(name))
    {
        return ParseError(EParseError::DuplicateDefinition);
    }
    Consume();
    std::vector<CArgument> parameters;
    // Unlike in DECLARE, the parentheses are optional here. "SUB s" therefore matches "DECLARE SUB
    // s ()", since ArgumentsMatch then compares two empty lists.
    if (IsSymbol("(") && !ReadParameters(parameters))
    {
        return false;
    }
    if (!(*info)->ArgumentsMatch(parameters))
    {
        return ParseError(EParseError::ArgumentsMismatch);
    }
    // Marks the body so that a second header for the same name fails the HasBody check.
    mNames.AddBody(name);
    mCurrentProcedure = name;
    mCurrentInfo = *info;
    // Keeps the parameter identifiers in declaration order. They are passed to AddProcedure when
    // the body ends.
    mArgumentVariables.clear();
    for (const CArgument& parameter : parameters)
    {
        mArgumentVariables.push_back(parameter.Identifier());
    }
    mNames.StartProcedure(parameters);
    return true;
}

// Closes the open SUB or FUNCTION. It fails if none is open or a block is still open inside it.
// The EXIT branches are patched before the instructions are taken, so they are resolved within
// this procedure's code. The reset state then lets the next header pass its checks.
bool CParser::ReadEndProcedure()
{
    if (!mCurrentProcedure || mCode.HasOpenBlocks())
    {
        return ParseError(EParseError::InvalidBlockEnd);
    }
    mCode.PatchExitProcedures();
    const std::int32_t stackSize = mCode.StackSize();
    mProgram->AddProcedure(*mCurrentProcedure, mCurrentInfo, mNames.TakeLocalVariables(),
                           std::move(mArgumentVariables), mCode.TakeInstructions(), stackSize);
    mCurrentProcedure.reset();
    mCurrentInfo.reset();
    mArgumentVariables.clear();
    Consume();
    return true;
}

// EXIT SUB is allowed only inside a SUB, and EXIT FUNCTION only inside a FUNCTION. The branch is
// emitted without a target and recorded. PatchExitProcedures in ReadEndProcedure resolves it once
// the procedure ends.
bool CParser::ReadExitProcedure(bool aFunction)
{
    if (!mCurrentProcedure || (mCurrentInfo->ReturnType() != nullptr) != aFunction)
    {
        return ParseError(EParseError::InvalidBlockExit);
    }
    mCode.AddExitProcedure(mCode.Emit(std::make_shared<Program::CBranchInstruction>()));
    Consume();
    return true;
}

// Reads "TYPE name", one field per line, and then "END TYPE", skipping blank lines between fields.
// Offsets are counted in leaves, where each primitive field takes one and a nested record takes
// its RecordSize. For example, with Point having x and y, a TYPE Q with "a AS Point" and "s AS
// STRING" puts a at 0 and s at 2, for a size of 3.
bool CParser::ReadTypeStatement()
{
    Consume();
    if (!ExpectIdentifier())
    {
        return false;
    }
    const std::string name = mToken->Text();
    if (mNames.FindType(name) != nullptr)
    {
        return ParseError(EParseError::DuplicateDefinition);
    }
    Consume();
    if (!IsNewline())
    {
        return ParseError(EParseError::ExpectedEndStatement);
    }
    Consume();
    STypeInfo info;
    std::vector<CTypePtr> fieldTypes;
    std::int32_t size = 0;
    while (!IsKeyword("END"))
    {
        if (IsNewline())
        {
            Consume();
        }
        else if (!ReadTypeField(info, fieldTypes, size))
        {
            return false;
        }
    }
    Consume();
    if (!IsKeyword("TYPE"))
    {
        return ParseError(EParseError::ExpectedKeyword);
    }
    // A TYPE must have at least one field.
    if (fieldTypes.empty())
    {
        return ParseError(EParseError::InvalidDeclaration);
    }
    Consume();
    info.RecordType = CType::Record(name, size, std::move(fieldTypes));
    // The type is registered only after END TYPE. A field therefore cannot use the type being
    // defined, because ReadTypeName would not find it yet.
    mNames.AddType(name, std::move(info));
    return true;
}

// Reads a single "name AS type" line. The field's offset is the running size before the field is
// added, and the size then grows by the field's leaf count. A period in a field name is rejected
// because periods separate the parts of a field path.
bool CParser::ReadTypeField(STypeInfo& aInfo, std::vector<CTypePtr>& aFieldTypes, std::int32_t& aSize)
{
    if (!ExpectIdentifier())
    {
        return false;
    }
    std::string name = mToken->Text();
    if (name.find('.') != std::string::npos)
    {
        return ParseError(EParseError::IdentifierWithPeriod);
    }
    Consume();
    CTypePtr type;
    if (!ExpectKeyword("AS") || !ReadTypeName(type))
    {
        return false;
    }
    Consume();
    if (!IsNewline())
    {
        return ParseError(EParseError::ExpectedEndStatement);
    }
    Consume();
    const std::int32_t leaves = type->Type() == EType::Record ? type->RecordSize() : 1;
    aFieldTypes.push_back(type);
    aInfo.Fields[name] = STypeFieldInfo{name, std::move(type), aSize};
    aSize += leaves;
    return true;
}

// Reads "CONST name = expression", which must fold to a constant. With a suffix the value must
// have exactly that type. Without one, GetIdentifierType returns no type, so the constant keeps
// the expression's own type, as in "CONST t = "x"".
bool CParser::ReadConstStatement()
{
    Consume();
    if (!ExpectIdentifier())
    {
        return false;
    }
    const CIdentifier name(mToken->Text());
    if (mNames.IsNameDefined(mToken->Text()))
    {
        return ParseError(EParseError::DuplicateDefinition);
    }
    Consume();
    CValue value;
    if (!ExpectSymbol("=") || !ReadConstExpression(value, GetIdentifierType(name, false)))
    {
        return false;
    }
    mNames.AddConstant(name, std::move(value));
    return true;
}

// SHARED, if present, applies to every declaration in the comma-separated list.
bool CParser::ReadDimStatement()
{
    Consume();
    const bool shared = IsKeyword("SHARED");
    if (shared)
    {
        Consume();
    }
    while (true)
    {
        if (!ReadDimDeclaration(shared))
        {
            return false;
        }
        if (!IsSymbol(","))
        {
            return true;
        }
        Consume();
    }
}

// Reads one declarator: "name", "name(b1, b2, ...)", either of them followed by "AS type". Each
// bound is a constant INTEGER, and a bound b gives b + 1 elements, so "DIM a(9, 4)" records
// dimensions {10, 5}. The variable's type is the element type wrapped as an array of that many
// dimensions. The statement's line and position are stored with it.
bool CParser::ReadDimDeclaration(bool aShared)
{
    if (!ExpectIdentifier())
    {
        return false;
    }
    const std::string text = mToken->Text();
    const CIdentifier name(text);
    if (mNames.IsNameDefined(text))
    {
        return ParseError(EParseError::DuplicateDefinition);
    }
    Consume();
    std::vector<std::int32_t> dimensions;
    if (IsSymbol("("))
    {
        Consume();
        while (true)
        {
            CValue bound;
            if (!ReadConstExpression(bound, EPrimitiveType::Integer))
            {
                return false;
            }
            // Every dimension starts at 0, so a bound below 0 leaves no element.
            if (bound.IntegralValue() < 0)
            {
                return ParseError(EParseError::InvalidDeclaration);
            }
            dimensions.push_back(bound.IntegralValue() + 1);
            if (IsSymbol(")"))
            {
                Consume();
                break;
            }
            if (!IsSymbol(","))
            {
                return ParseError(EParseError::ExpectedSymbol);
            }
            // Element references keep their subscripts in a fixed inline buffer.
            if (dimensions.size() == static_cast<std::size_t>(CType::MaxDimensions))
            {
                return ParseError(EParseError::Unsupported);
            }
            Consume();
        }
    }
    CTypePtr type;
    if (IsKeyword("AS"))
    {
        if (!ReadAsClause(name, type))
        {
            return false;
        }
        if (type->Type() == EType::Record)
        {
            if (text.find('.') != std::string::npos)
            {
                return ParseError(EParseError::IdentifierWithPeriod);
            }
            // q.x declared as a plain variable would become a field of q.
            if (mNames.IsVariablePrefix(text, true) || mNames.IsVariablePrefix(text, false))
            {
                return ParseError(EParseError::DuplicateDefinition);
            }
        }
        Consume();
    }
    else
    {
        // Without AS, the type comes from the suffix, and a name with no suffix is INTEGER.
        type = CType::Primitive(*GetIdentifierType(name, true));
    }
    if (!dimensions.empty())
    {
        type = CType::Array(static_cast<std::int32_t>(dimensions.size()), std::move(type));
    }
    mNames.DeclareVariable(name,
                           std::make_shared<const Program::CVariableInfo>(std::move(type), std::move(dimensions),
                                                                          mCode.StatementLine(), mCode.StatementPos()),
                           aShared);
    return true;
}

// Skips every token up to the end of the statement, without checking the letter ranges.
bool CParser::ReadDefIntStatement()
{
    // Unsuffixed names are INTEGER anyway.
    while (!IsEndStatement())
    {
        Consume();
    }
    return true;
}

} // namespace QBasic::Parser
