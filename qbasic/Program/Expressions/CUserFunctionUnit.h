#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/Expressions/CFunctionUnit.h"

#include <cstdint>

namespace QBasic::Program
{

// A call of a FUNCTION of the program.
class CUserFunctionUnit final : public CFunctionUnit
{
public:
    // aProcedureIndex is the FUNCTION's index in the program (see CProgram::ProcedureIndex).
    CUserFunctionUnit(CIdentifier aName, std::int32_t aProcedureIndex,
                      std::vector<std::shared_ptr<const CExpression>> aArguments)
        : CFunctionUnit(EUnitType::UserFunction, std::move(aArguments)), mName(std::move(aName)),
          mProcedureIndex(aProcedureIndex)
    {
    }

    const CIdentifier& Name() const { return mName; }
    std::int32_t ProcedureIndex() const { return mProcedureIndex; }

private:
    CIdentifier mName;
    std::int32_t mProcedureIndex;
};

} // namespace QBasic::Program
