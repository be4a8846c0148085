/*
 * Pairs a built-in function's enumerator with the argument expressions held by its CFunctionUnit
 * base. The function's signature row is fetched separately, through
 * BuiltinFunctionInfo(Function()).
 */
#pragma once

#include "qbasic/Program/Expressions/CFunctionUnit.h"
#include "qbasic/Program/Expressions/EBuiltinFunction.h"

namespace QBasic::Program
{

// A call of a built-in function.
class CBuiltinFunctionUnit final : public CFunctionUnit
{
public:
    CBuiltinFunctionUnit(EBuiltinFunction aFunction, std::vector<std::shared_ptr<const CExpression>> aArguments)
        : CFunctionUnit(EUnitType::BuiltinFunction, std::move(aArguments)), mFunction(aFunction)
    {
    }

    EBuiltinFunction Function() const { return mFunction; }

private:
    EBuiltinFunction mFunction;
};

} // namespace QBasic::Program
