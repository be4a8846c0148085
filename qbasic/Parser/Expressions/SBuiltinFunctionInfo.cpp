/*
 * Keeps the constant table of built-in functions that the expression builder can call, each with
 * its keyword, declared argument types, result type and whether its argument designates storage,
 * and looks one up by keyword. The argument lists are shared static arrays seen through spans, so
 * the table needs no allocation.
 */
#include "qbasic/Parser/Expressions/SBuiltinFunctionInfo.h"

#include <algorithm>
#include <array>

namespace QBasic::Parser
{

using Program::EBuiltinFunction;
using Program::EPrimitiveType;

namespace
{

// One array per distinct argument list; several entries share each array through their span.
constexpr std::array<EPrimitiveType, 0> NoArguments = {};
constexpr std::array<EPrimitiveType, 1> StringArgument = {EPrimitiveType::String};
constexpr std::array<EPrimitiveType, 1> IntegerArgument = {EPrimitiveType::Integer};
constexpr std::array<EPrimitiveType, 1> SingleArgument = {EPrimitiveType::Single};
constexpr std::array<EPrimitiveType, 1> ReferenceArgument = {EPrimitiveType::Reference};
constexpr std::array<EPrimitiveType, 3> MidArguments = {EPrimitiveType::String, EPrimitiveType::Integer,
                                                        EPrimitiveType::Integer};

// Keywords must match the tokeniser's spelling exactly, including the $ suffix; VARSEG is the only
// entry with a reference argument.
constexpr std::array<SBuiltinFunctionInfo, 18> Functions = {{
    {EBuiltinFunction::Asc, "ASC", StringArgument, EPrimitiveType::Integer, false},
    {EBuiltinFunction::Chr, "CHR$", IntegerArgument, EPrimitiveType::String, false},
    {EBuiltinFunction::Command, "COMMAND$", NoArguments, EPrimitiveType::String, false},
    {EBuiltinFunction::EndOfFile, "EOF", IntegerArgument, EPrimitiveType::Integer, false},
    {EBuiltinFunction::FreeFile, "FREEFILE", NoArguments, EPrimitiveType::Integer, false},
    {EBuiltinFunction::InKey, "INKEY$", NoArguments, EPrimitiveType::String, false},
    {EBuiltinFunction::Int, "INT", SingleArgument, EPrimitiveType::Integer, false},
    {EBuiltinFunction::Len, "LEN", StringArgument, EPrimitiveType::Integer, false},
    {EBuiltinFunction::LOF, "LOF", IntegerArgument, EPrimitiveType::Integer, false},
    {EBuiltinFunction::LTrim, "LTRIM$", StringArgument, EPrimitiveType::String, false},
    {EBuiltinFunction::Mid, "MID$", MidArguments, EPrimitiveType::String, false},
    {EBuiltinFunction::Rnd, "RND", NoArguments, EPrimitiveType::Single, false},
    {EBuiltinFunction::RTrim, "RTRIM$", StringArgument, EPrimitiveType::String, false},
    {EBuiltinFunction::Sgn, "SGN", IntegerArgument, EPrimitiveType::Integer, false},
    {EBuiltinFunction::Space, "SPACE$", IntegerArgument, EPrimitiveType::String, false},
    {EBuiltinFunction::Str, "STR$", IntegerArgument, EPrimitiveType::String, false},
    {EBuiltinFunction::Val, "VAL", StringArgument, EPrimitiveType::Integer, false},
    {EBuiltinFunction::VarSeg, "VARSEG", ReferenceArgument, EPrimitiveType::Reference, true},
}};

} // namespace

const SBuiltinFunctionInfo* FindBuiltinFunction(std::string_view aKeyword)
{
    // A linear search on the Keyword member. The returned pointer addresses the static table, so
    // it stays valid for the whole run, and an unknown keyword gives null.
    const auto found = std::ranges::find(Functions, aKeyword, &SBuiltinFunctionInfo::Keyword);
    return found == Functions.end() ? nullptr : &*found;
}

} // namespace QBasic::Parser
