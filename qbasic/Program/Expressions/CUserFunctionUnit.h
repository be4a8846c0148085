#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/Expressions/CFunctionUnit.h"

namespace QBasic::Program
{

// A call of a FUNCTION of the program.
class CUserFunctionUnit final : public CFunctionUnit
{
public:
    CUserFunctionUnit(CIdentifier aName, std::vector<std::shared_ptr<const CExpression>> aArguments)
        : CFunctionUnit(EUnitType::UserFunction, std::move(aArguments)), mName(std::move(aName))
    {
    }

    const CIdentifier& Name() const { return mName; }

private:
    CIdentifier mName;
};

} // namespace QBasic::Program
