// CParser: expressions, assignment targets, constant expressions and type names.

#include "qbasic/Parser/CParser.h"

#include "qbasic/Parser/Expressions/CExpressionParser.h"
#include "util/Contracts.h"

namespace QBasic::Parser
{

using Program::CExpressionPtr;
using Program::CIdentifier;
using Program::CType;
using Program::CTypePtr;
using Program::CValue;
using Program::EPrimitiveType;
using Program::ESuffix;
using Program::EType;

// Offers tokens one at a time to a CExpressionParser until one is refused or an error occurs. The
// refused token, such as a newline, ":", "," or ")", stays current for the caller. aResultType is
// the type the result must take, and aReference is passed to GetExpression. A reference mismatch
// is reported at the first token of the innermost sub-expression still open. Any other failure
// becomes TypeMismatch or InvalidExpression.
bool CParser::ParseExpression(bool aReference, std::optional<EPrimitiveType> aResultType,
                              CExpressionPtr& aExpression)
{
    CExpressionParser parser(aResultType);
    // The first token of the whole expression and of each open argument or subscript,
    // by depth: a variable by reference of the wrong type is reported where it stands.
    std::vector<CTokenPtr> starts{mToken};
    while (true)
    {
        // The count is taken before the offer, so the check below can tell whether this token
        // opened a new argument or subscript.
        const std::size_t started = parser.SubExpressionsStarted();
        const EOffer offer = ProcessExpressionToken(parser);
        if (offer == EOffer::Failed)
        {
            return false;
        }
        if (offer == EOffer::Refused)
        {
            break;
        }
        if (parser.TooDeep())
        {
            return ParseError(EParseError::ExpressionTooDeep);
        }
        Consume();
        // The resize drops the entries of closed brackets and adds an entry for a new one. A newly
        // opened sub-expression records the token after its opener. In "f(a)", for example,
        // starts[1] becomes the token a.
        starts.resize(parser.Depth() + 1);
        if (parser.SubExpressionsStarted() != started)
        {
            starts.back() = mToken;
        }
    }
    if (parser.IsValid())
    {
        aExpression = parser.GetExpression(aReference);
        if (aExpression)
        {
            return true;
        }
    }
    if (parser.HasReferenceMismatch())
    {
        return ParseError(EParseError::TypeMismatch, starts[parser.Depth()]);
    }
    // A parser that is valid but yields no expression counts as a type mismatch.
    return ParseError(parser.HasTypeMismatch() || parser.IsValid() ? EParseError::TypeMismatch
                                                                   : EParseError::InvalidExpression);
}

// Returns Accepted when the token joined the expression and Refused when it ends the expression.
// Failed means an error has already been reported. A null token, a newline and ":" always refuse.
// Keywords are offered through the same Symbol entry as punctuation.
CParser::EOffer CParser::ProcessExpressionToken(CExpressionParser& aParser)
{
    if (!mToken)
    {
        return EOffer::Refused;
    }
    switch (mToken->Type())
    {
    case ETokenType::Newline:
        return EOffer::Refused;
    case ETokenType::Symbol:
        if (mToken->Text() == ":")
        {
            return EOffer::Refused;
        }
        if (mToken->Text() == ".")
        {
            return ProcessFieldSelection(aParser);
        }
        return aParser.Symbol(mToken->Text()) ? EOffer::Accepted : EOffer::Refused;
    case ETokenType::Keyword:
        return aParser.Symbol(mToken->Text()) ? EOffer::Accepted : EOffer::Refused;
    case ETokenType::Number:
    case ETokenType::NumberFixed:
    case ETokenType::StringLiteral: {
        // Literals are decoded with the CP437 encoder, and one that yields no value is an
        // InvalidNumber error.
        CValue value = mToken->GetValue(mCP437Encoder);
        if (value.IsNull())
        {
            ParseError(EParseError::InvalidNumber);
            return EOffer::Failed;
        }
        return aParser.Value(std::move(value)) ? EOffer::Accepted : EOffer::Refused;
    }
    case ETokenType::Identifier:
        return ProcessIdentifier(aParser);
    }
    return EOffer::Refused;
}

// Handles a "." after a subscripted operand. It applies only when the previous operand is a
// record, and otherwise the "." ends the expression. The field token may be a dotted path, as in
// "arr(3).p.x". It is left current, so ParseExpression's Consume steps past it.
CParser::EOffer CParser::ProcessFieldSelection(CExpressionParser& aParser)
{
    // arr(3).x: a field of a record array element (a record scalar's field path is part
    // of its name token).
    const CTypePtr recordType = aParser.GetPreviousVariableType();
    if (!recordType)
    {
        return EOffer::Refused;
    }
    Consume();
    if (!ExpectIdentifier())
    {
        return EOffer::Failed;
    }
    EParseError error = EParseError::InvalidFieldName;
    const auto field = mNames.GetRecordOffset(*recordType, CNameTables::SplitFieldPath(mToken->Text()), error);
    if (!field)
    {
        ParseError(error);
        return EOffer::Failed;
    }
    aParser.RecordOffset(field->Type, field->Offset);
    return EOffer::Accepted;
}

// Names are looked up in a fixed order: constant, then procedure, then variable. A procedure must
// be a FUNCTION whose arguments are all primitive. For a variable, the name token is consumed
// here, and the next token decides whether the array or the scalar is meant. The next token is
// then offered in the same call, and ParseExpression consumes it on acceptance. If it is refused,
// the variable is still in the parser and the refused token stays current.
CParser::EOffer CParser::ProcessIdentifier(CExpressionParser& aParser)
{
    const CTokenPtr nameToken = mToken;
    const CNameTables::SRecordPath path = mNames.SplitRecordPath(mToken->Text());
    const CIdentifier name(path.Name);
    // Reading never declares: only an assignment target may introduce a name.
    if (!mNames.IsNameDefined(path.Name))
    {
        ParseError(EParseError::UndeclaredVariable);
        return EOffer::Failed;
    }
    if (const CValue* constant = mNames.FindConstant(name))
    {
        return aParser.Value(*constant) ? EOffer::Accepted : EOffer::Refused;
    }
    if (const Program::CProcedureInfoPtr* procedure = mNames.FindProcedure(name))
    {
        // IsVariableValid being false means no operand may stand here, so the name ends the
        // expression.
        if (!aParser.IsVariableValid())
        {
            return EOffer::Refused;
        }
        // A SUB has no value; a FUNCTION's array and record parameters cannot be
        // passed from within an expression.
        const CTypePtr& returnType = (*procedure)->ReturnType();
        if (!returnType)
        {
            ParseError(EParseError::InvalidExpression);
            return EOffer::Failed;
        }
        std::vector<EPrimitiveType> argumentTypes;
        for (const Program::CArgument& argument : (*procedure)->Arguments())
        {
            if (argument.Type()->Type() != EType::Primitive)
            {
                ParseError(EParseError::Unsupported);
                return EOffer::Failed;
            }
            argumentTypes.push_back(argument.Type()->PrimitiveType());
        }
        return aParser.Function(name, mProgram->ProcedureIndex(name), returnType->PrimitiveType(),
                                std::move(argumentTypes))
                   ? EOffer::Accepted
                   : EOffer::Refused;
    }
    if (!aParser.IsVariableValid())
    {
        return EOffer::Refused;
    }
    Consume();
    const auto variable = mNames.GetVariableInfo(name, IsSymbol("("));
    if (!variable)
    {
        ParseError(EParseError::UndeclaredVariable, nameToken);
        return EOffer::Failed;
    }
    aParser.Variable(variable->Type, variable->Name);
    // A record scalar's field path arrives inside the name token, as in "p.x", and is resolved
    // against the variable's type.
    if (!path.Path.empty())
    {
        EParseError error = EParseError::InvalidFieldName;
        const auto field = mNames.GetRecordOffset(*variable->Type, path.Path, error);
        if (!field)
        {
            ParseError(error, nameToken);
            return EOffer::Failed;
        }
        aParser.RecordOffset(field->Type, field->Offset);
    }
    // The token after the name belongs to the same offer (the ( of a subscript list).
    return ProcessExpressionToken(aParser);
}

// Builds a reference to the storage an assignment, GET, PUT, MID$ or LINE INPUT writes to. There
// are three cases: the current FUNCTION's own result, an existing variable, or an unknown name,
// which is declared here. Subscripts are parsed as INTEGER expressions. aTargetType ends as the
// type actually written: the variable's type, its element type, or a field's type.
bool CParser::ReadAssignableExpression(CTypePtr& aTargetType, CExpressionPtr& aExpression)
{
    if (!ExpectIdentifier())
    {
        return false;
    }
    const CTokenPtr nameToken = mToken;
    const CNameTables::SRecordPath path = mNames.SplitRecordPath(mToken->Text());
    const CIdentifier name(path.Name);
    const bool defined = mNames.IsNameDefined(path.Name);
    // The FUNCTION's own name stands for its result only while it is being parsed, when it is not
    // shadowed by a variable of that name.
    const bool ownResult = mCurrentProcedure && *mCurrentProcedure == name && mCurrentInfo->ReturnType() &&
                           !mNames.IsVariable(name);
    // A defined name that is not a variable, such as a constant or a SUB, cannot be a target.
    if (defined && !mNames.IsVariable(name) && !ownResult)
    {
        return ParseError(EParseError::DuplicateDefinition);
    }
    Consume();
    const bool isArray = IsSymbol("(");
    CNameTables::SVariable variable;
    if (ownResult && !isArray)
    {
        // The FUNCTION's own name stands for its result.
        variable = {mCurrentInfo->ReturnType(), Program::CName::FunctionResult(name)};
    }
    else if (defined)
    {
        const auto found = mNames.GetVariableInfo(name, isArray);
        if (!found)
        {
            return ParseError(EParseError::UndeclaredVariable, nameToken);
        }
        variable = *found;
    }
    else
    {
        // Assigning to an unknown name declares it: a scalar, or a 10-element array.
        const CTypePtr elementType = CType::Primitive(*GetIdentifierType(name, true));
        // An implicit array has one dimension of 10 elements, indexes 0 to 9, and its element type
        // comes from the suffix, as for scalars.
        CTypePtr type = isArray ? CType::Array(1, elementType) : elementType;
        std::vector<std::int32_t> dimensions;
        if (isArray)
        {
            dimensions.push_back(10);
        }
        variable = mNames.DeclareVariable(
            name,
            std::make_shared<const Program::CVariableInfo>(std::move(type), std::move(dimensions),
                                                           mCode.StatementLine(), mCode.StatementPos()),
            false);
    }
    CExpressionBuilder builder(std::nullopt);
    builder.Variable(variable.Type, variable.Name);
    aTargetType = variable.Type;
    if (isArray)
    {
        // OpenBracket provides the slot that each subscript expression fills in turn.
        std::optional<CExpressionBuilder::SSubExpression> nextSubscript;
        builder.OpenBracket(nextSubscript);
        Consume();
        while (true)
        {
            CExpressionPtr subscript;
            if (!ParseExpression(false, EPrimitiveType::Integer, subscript))
            {
                return false;
            }
            if (!builder.Expression(nextSubscript, std::move(subscript)))
            {
                return ParseError(EParseError::InvalidExpression);
            }
            if (IsSymbol(","))
            {
                Consume();
                continue;
            }
            if (!IsSymbol(")"))
            {
                return ParseError(EParseError::ExpectedSymbol);
            }
            if (!builder.CloseBracket())
            {
                return ParseError(EParseError::InvalidExpression);
            }
            Consume();
            break;
        }
        // After the subscripts, the element type is what gets written.
        aTargetType = aTargetType->SubType();
        // A field may follow an element only when the element is a record, as in "arr(i).x = 1".
        if (IsSymbol(".") && builder.GetPreviousVariableType())
        {
            Consume();
            if (!ExpectIdentifier())
            {
                return false;
            }
            EParseError error = EParseError::InvalidFieldName;
            const auto field =
                mNames.GetRecordOffset(*aTargetType, CNameTables::SplitFieldPath(mToken->Text()), error);
            if (!field)
            {
                return ParseError(error);
            }
            builder.RecordOffset(field->Type, field->Offset);
            aTargetType = field->Type;
            Consume();
        }
    }
    else if (!path.Path.empty())
    {
        EParseError error = EParseError::InvalidFieldName;
        const auto field = mNames.GetRecordOffset(*aTargetType, path.Path, error);
        if (!field)
        {
            return ParseError(error, nameToken);
        }
        builder.RecordOffset(field->Type, field->Offset);
        aTargetType = field->Type;
    }
    aExpression = builder.GetExpression(true);
    Util::Require(aExpression != nullptr, "a target designates storage of any type");
    return true;
}

// Parses an expression that must fold to a single value. If a type is given, the folded value must
// have exactly that type. It is used for CONST values and DIM bounds.
bool CParser::ReadConstExpression(CValue& aResult, std::optional<EPrimitiveType> aType)
{
    CExpressionPtr expression;
    if (!ParseExpression(false, aType, expression))
    {
        return false;
    }
    const CValue* value = expression->Value();
    if (value == nullptr)
    {
        return ParseError(EParseError::ExpressionNotConstant);
    }
    if (aType && value->Type() != *aType)
    {
        return ParseError(EParseError::TypeMismatch);
    }
    aResult = *value;
    return true;
}

// Accepts INTEGER, LONG, STRING or the name of a TYPE already defined, and no other type name. It
// leaves the type token current, so the caller consumes it.
bool CParser::ReadTypeName(CTypePtr& aType)
{
    if (IsKeyword("INTEGER"))
    {
        aType = CType::Primitive(EPrimitiveType::Integer);
    }
    else if (IsKeyword("LONG"))
    {
        aType = CType::Primitive(EPrimitiveType::Long);
    }
    else if (IsKeyword("STRING"))
    {
        aType = CType::Primitive(EPrimitiveType::String);
    }
    else if (const STypeInfo* info = IsIdentifier() ? mNames.FindType(mToken->Text()) : nullptr)
    {
        aType = info->RecordType;
    }
    else
    {
        return ParseError(EParseError::ExpectedType);
    }
    return true;
}

// Maps a suffix to its primitive type. For a name with no suffix, aDefault selects INTEGER, while
// false returns no type, letting CONST accept a value of any type. Callers that pass true
// dereference the result directly.
std::optional<EPrimitiveType> CParser::GetIdentifierType(const CIdentifier& aIdentifier, bool aDefault)
{
    switch (aIdentifier.Suffix())
    {
    case ESuffix::Integer:
        return EPrimitiveType::Integer;
    case ESuffix::Long:
        return EPrimitiveType::Long;
    case ESuffix::Single:
        return EPrimitiveType::Single;
    case ESuffix::String:
        return EPrimitiveType::String;
    case ESuffix::None:
        break;
    }
    return aDefault ? std::optional(EPrimitiveType::Integer) : std::nullopt;
}

} // namespace QBasic::Parser
