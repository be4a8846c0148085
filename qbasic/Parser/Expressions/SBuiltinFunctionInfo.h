#pragma once

#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/EBuiltinFunction.h"

#include <span>
#include <string_view>

namespace QBasic::Parser
{

// What the expression builder needs to know about one built-in function.
struct SBuiltinFunctionInfo
{
    Program::EBuiltinFunction Function;
    std::string_view Keyword;                           // as the tokeniser delivers it
    std::span<const Program::EPrimitiveType> Arguments; // the declared argument types, in order
    Program::EPrimitiveType ResultType;
    bool ReferenceArgument; // the argument designates storage (VARSEG)
};

// The built-in function written as aKeyword, or null.
const SBuiltinFunctionInfo* FindBuiltinFunction(std::string_view aKeyword);

} // namespace QBasic::Parser
