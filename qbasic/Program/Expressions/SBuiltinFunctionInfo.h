#pragma once

#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/EBuiltinFunction.h"

#include <optional>
#include <span>
#include <string_view>

namespace QBasic::Program
{

// What the parser and the compiler need to know about one built-in function.
//
// A built-in that reads an integral value declares it LONG, so that an INTEGER widens
// exactly, a SINGLE is rounded, and a LONG arrives whole: the built-in itself decides
// which values it can take. One that reads every kind of number as it is (INT, SGN)
// declares no type for it.
struct SBuiltinFunctionInfo
{
    EBuiltinFunction Function;
    std::string_view Keyword; // as the tokeniser delivers it
    // The declared argument types, in order; none for a number kept in its own type.
    std::span<const std::optional<EPrimitiveType>> Arguments;
    EPrimitiveType ResultType;
    bool ReferenceArgument; // the argument designates storage (VARSEG)
    // An INTEGER or LONG argument gives a result of its own type instead of ResultType (INT).
    bool IntegralResultKeepsType;
};

// The built-in function written as aKeyword, or null.
const SBuiltinFunctionInfo* FindBuiltinFunction(std::string_view aKeyword);
// The row of a built-in function.
const SBuiltinFunctionInfo& BuiltinFunctionInfo(EBuiltinFunction aFunction);

} // namespace QBasic::Program
