/*
 * Holds one constant table with a row for each built-in function, plus two linear searches over
 * it. FindBuiltinFunction maps a keyword to its row, and BuiltinFunctionInfo maps an enumerator to
 * its row. Each row's Arguments span views one of the shared static argument arrays. Rows with the
 * same signature therefore share storage, and the spans remain valid for the program's whole life.
 */
#include "qbasic/Program/Expressions/SBuiltinFunctionInfo.h"

#include "util/Contracts.h"

#include <algorithm>
#include <array>

namespace QBasic::Program
{

namespace
{

using CArgumentType = std::optional<EPrimitiveType>;

// The zero-length array gives an empty span for functions written without arguments, such as RND
// and INKEY$.
constexpr std::array<CArgumentType, 0> NoArguments = {};
constexpr std::array<CArgumentType, 1> StringArgument = {EPrimitiveType::String};
// Shared by CHR$, EOF, LOF, SPACE$ and STR$.
constexpr std::array<CArgumentType, 1> IntegralArgument = {EPrimitiveType::Long};
constexpr std::array<CArgumentType, 1> NumberArgument = {std::nullopt};
constexpr std::array<CArgumentType, 1> ReferenceArgument = {EPrimitiveType::Reference};
// MID$ declares all three arguments, with start and length both LONG like the other integral
// arguments.
constexpr std::array<CArgumentType, 3> MidArguments = {EPrimitiveType::String, EPrimitiveType::Long,
                                                       EPrimitiveType::Long};

// The 18 rows follow enumerator order, so row i holds the enumerator with value i. The searches
// below still match by field, not by index. Adding a function means adding both its row and the
// matching array size.
constexpr std::array<SBuiltinFunctionInfo, 18> Functions = {{
    {EBuiltinFunction::Asc, "ASC", StringArgument, EPrimitiveType::Integer, false, false},
    {EBuiltinFunction::Chr, "CHR$", IntegralArgument, EPrimitiveType::String, false, false},
    {EBuiltinFunction::Command, "COMMAND$", NoArguments, EPrimitiveType::String, false, false},
    {EBuiltinFunction::EndOfFile, "EOF", IntegralArgument, EPrimitiveType::Integer, false, false},
    {EBuiltinFunction::FreeFile, "FREEFILE", NoArguments, EPrimitiveType::Integer, false, false},
    {EBuiltinFunction::InKey, "INKEY$", NoArguments, EPrimitiveType::String, false, false},
    // A SINGLE is rounded down to an INTEGER; INTEGER and LONG come back as they are.
    {EBuiltinFunction::Int, "INT", NumberArgument, EPrimitiveType::Integer, false, true},
    {EBuiltinFunction::Len, "LEN", StringArgument, EPrimitiveType::Integer, false, false},
    // Files may be larger than an INTEGER can count.
    {EBuiltinFunction::LOF, "LOF", IntegralArgument, EPrimitiveType::Long, false, false},
    {EBuiltinFunction::LTrim, "LTRIM$", StringArgument, EPrimitiveType::String, false, false},
    {EBuiltinFunction::Mid, "MID$", MidArguments, EPrimitiveType::String, false, false},
    {EBuiltinFunction::Rnd, "RND", NoArguments, EPrimitiveType::Single, false, false},
    {EBuiltinFunction::RTrim, "RTRIM$", StringArgument, EPrimitiveType::String, false, false},
    // The sign of the number itself: SGN(0.25) is 1.
    {EBuiltinFunction::Sgn, "SGN", NumberArgument, EPrimitiveType::Integer, false, false},
    {EBuiltinFunction::Space, "SPACE$", IntegralArgument, EPrimitiveType::String, false, false},
    {EBuiltinFunction::Str, "STR$", IntegralArgument, EPrimitiveType::String, false, false},
    {EBuiltinFunction::Val, "VAL", StringArgument, EPrimitiveType::Integer, false, false},
    {EBuiltinFunction::VarSeg, "VARSEG", ReferenceArgument, EPrimitiveType::Reference, true, false},
}};

} // namespace

const SBuiltinFunctionInfo* FindBuiltinFunction(std::string_view aKeyword)
{
    // Uses exact, case-sensitive string_view comparison, suffix included, so "CHR$" matches and
    // "CHR" does not.
    const auto found = std::find_if(Functions.begin(), Functions.end(),
                                    [aKeyword](const SBuiltinFunctionInfo& aInfo) { return aInfo.Keyword == aKeyword; });
    return found == Functions.end() ? nullptr : &*found;
}

const SBuiltinFunctionInfo& BuiltinFunctionInfo(EBuiltinFunction aFunction)
{
    const auto found = std::find_if(Functions.begin(), Functions.end(),
                                    [aFunction](const SBuiltinFunctionInfo& aInfo) { return aInfo.Function == aFunction; });
    // This check fails for an EBuiltinFunction value that has no row, such as one cast from an
    // integer outside 0 to 17.
    Util::Require(found != Functions.end(), "every built-in function has its row");
    return *found;
}

} // namespace QBasic::Program
