#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "util/Contracts.h"

#include <cstdint>
#include <vector>

namespace QBasic::Program
{

// A SUB call.
class CSubCallInstruction final : public CInstruction
{
public:
    // aProcedureIndex is the SUB's index in the program (see CProgram::ProcedureIndex).
    CSubCallInstruction(CIdentifier aSubName, std::int32_t aProcedureIndex, std::vector<CExpressionPtr> aArguments)
        : mSubName(std::move(aSubName)), mProcedureIndex(aProcedureIndex), mArguments(std::move(aArguments))
    {
        for (const CExpressionPtr& expression : mArguments)
        {
            Util::Require(expression != nullptr, "CSubCallInstruction has all its Arguments");
        }
    }

    EInstructionKind Kind() const override { return EInstructionKind::SubCall; }

    const CIdentifier& GetSubName() const { return mSubName; }
    std::int32_t ProcedureIndex() const { return mProcedureIndex; }
    const std::vector<CExpressionPtr>& GetArguments() const { return mArguments; }

private:
    CIdentifier mSubName;
    std::int32_t mProcedureIndex;
    std::vector<CExpressionPtr>
        mArguments; // one per parameter, in reference form where they designate a variable
};

} // namespace QBasic::Program
