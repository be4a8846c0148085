/*
 * Maps each parse error code to the name the host shows, by indexing a table of names laid out in
 * the enumeration's numeric order.
 */
#include "qbasic/Parser/EParseError.h"

#include "util/Contracts.h"

#include <array>

namespace QBasic::Parser
{

namespace
{

// Indexed by the enumeration's value.
constexpr std::array<std::string_view, 28> Names = {
    "ExpectedStatement",
    "ExpectedEndStatement",
    "ExpectedKeyword",
    "ExpectedType",
    "ExpectedIdentifier",
    "ExpectedSymbol",
    "ExpectedExpression",
    "ExpectedConstant",
    "DuplicateDefinition",
    "InvalidExpression",
    "IdentifierWithPeriod",
    "InvalidNumber",
    "NotFirstStatement",
    "ExpectedRelationalOperator",
    "UndeclaredProcedure",
    "ArgumentsMismatch",
    "InvalidDeclaration",
    "InvalidSubName",
    "UndeclaredVariable",
    "ExpressionNotConstant",
    "InvalidBlockEnd",
    "InvalidBlockExit",
    "InvalidFieldName",
    "Unsupported",
    "ExpectedNumericVariable",
    "TypeMismatch",
    "InvalidAssignmentTarget",
    "ExpressionTooDeep",
};

} // namespace

std::string_view ParseErrorName(EParseError aError)
{
    // A negative code converts to a very large index, so it fails the range check below as well.
    const auto index = static_cast<std::size_t>(aError);
    // The table has one entry per member, codes 0 through 27, so its order must follow the
    // numbering in the header.
    Util::Require(index < Names.size(), "a parse error code is one of the enumeration's members");
    return Names[index];
}

} // namespace QBasic::Parser
