/*
 * Builds the shared base of function-call units and requires each argument expression to be
 * present; an empty argument list is accepted.
 */
#include "qbasic/Program/Expressions/CFunctionUnit.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CFunctionUnit::CFunctionUnit(EUnitType aUnitType, std::vector<std::shared_ptr<const CExpression>> aArguments)
    : CUnit(aUnitType), mArguments(std::move(aArguments))
{
    for (const auto& argument : mArguments)
    {
        Util::Require(argument != nullptr, "function arguments are present");
    }
}

} // namespace QBasic::Program
