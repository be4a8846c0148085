#pragma once

#include "qbasic/Interpreter/IInstructionInterpreterFactory.h"
#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "util/Contracts.h"

#include <vector>

namespace QBasic::Program
{

// A SUB call.
class CSubCallInstruction final : public CInstruction
{
public:
    CSubCallInstruction(CIdentifier aSubName, std::vector<CExpressionPtr> aArguments)
        : mSubName(std::move(aSubName)), mArguments(std::move(aArguments))
    {
        for (const CExpressionPtr& expression : mArguments)
        {
            Util::Require(expression != nullptr, "CSubCallInstruction has all its Arguments");
        }
    }

    Interpreter::IInstructionInterpreter&
    CreateInterpreter(Interpreter::IInstructionInterpreterFactory& aFactory) const override
    {
        return aFactory.CreateInterpreter(*this);
    }

    const CIdentifier& GetSubName() const { return mSubName; }
    const std::vector<CExpressionPtr>& GetArguments() const { return mArguments; }

private:
    CIdentifier mSubName;
    std::vector<CExpressionPtr>
        mArguments; // one per parameter, in reference form where they designate a variable
};

} // namespace QBasic::Program
