#pragma once

#include <cstdint>
#include <string_view>

namespace QBasic::Parser
{

// Why a source failed to compile. The member names are the messages the host shows
// (ParseErrorName).
enum class EParseError : std::int32_t
{
    ExpectedStatement = 0,          // a statement begins with something other than a keyword or a name
    ExpectedEndStatement = 1,       // a statement is followed by something other than a line end or colon
    ExpectedKeyword = 2,            // a required keyword is missing or an unknown word follows END/EXIT
    ExpectedType = 3,               // AS is not followed by INTEGER, LONG, STRING or a user type
    ExpectedIdentifier = 4,         // a name is required
    ExpectedSymbol = 5,             // a required ( ) , = # or - is missing
    ExpectedExpression = 6,         // kept for the numbering; never raised
    ExpectedConstant = 7,           // kept for the numbering; never raised
    DuplicateDefinition = 8,        // a name, parameter, type or procedure body is declared twice
    InvalidExpression = 9,          // an expression is incomplete or names something without a value
    IdentifierWithPeriod = 10,      // a record-typed name or a field name contains a dot
    InvalidNumber = 11,             // a %-suffixed literal exceeds the INTEGER range
    NotFirstStatement = 12,         // a block IF is not the first statement of its line
    ExpectedRelationalOperator = 13, // CASE IS is not followed by a comparison
    UndeclaredProcedure = 14,       // a SUB or FUNCTION header has no matching DECLARE
    ArgumentsMismatch = 15,         // a header's parameters differ from its DECLARE
    InvalidDeclaration = 16,        // a suffixed name given AS a type, an empty TYPE, a negative bound
    InvalidSubName = 17,            // a SUB's name carries a type suffix
    UndeclaredVariable = 18,        // a name in an expression is not declared; REDIM names no array
    ExpressionNotConstant = 19,     // a CONST value or DIM bound does not fold to a constant
    InvalidBlockEnd = 20,           // a block end or middle does not match the open block, or a block is left open
    InvalidBlockExit = 21,          // EXIT outside a matching DO, FOR, SUB or FUNCTION
    InvalidFieldName = 22,          // a field path names a field the record type lacks
    Unsupported = 23,               // a construct the dialect does not support
    ExpectedNumericVariable = 24,   // a FOR variable is not a numeric scalar
    TypeMismatch = 25,              // an expression's type cannot become the required type
    InvalidAssignmentTarget = 26,   // the target of an assignment is an array as a whole
    ExpressionTooDeep = 27,         // parentheses, argument lists or unary operators nest too deeply
};

// The member name of aError, the text shown to the user (for example "UndeclaredVariable").
std::string_view ParseErrorName(EParseError aError);

} // namespace QBasic::Parser
