#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/CProcedureInfo.h"
#include "qbasic/Program/CVariableTable.h"
#include "qbasic/Program/Instructions/IInstruction.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace QBasic::Program
{

// The main procedure (module-level code) or one SUB or FUNCTION.
class CProcedure
{
public:
    // aName and aInfo are both absent for the main procedure and both present for
    // a SUB or FUNCTION. The parameters come first in aVariables, in parameter
    // order, so parameter i has slot i. aStackSize is the number of scratch slots
    // a frame reserves for FOR (3 each) and SELECT (1 each).
    CProcedure(std::optional<CIdentifier> aName, CProcedureInfoPtr aInfo, CVariableTable aVariables,
               std::vector<CIdentifier> aArgumentVariables, std::vector<CInstructionPtr> aInstructions,
               std::int32_t aStackSize);

    // Absent for the main procedure.
    const std::optional<CIdentifier>& Name() const { return mName; }
    // Null for the main procedure; its ReturnType tells a FUNCTION from a SUB.
    const CProcedureInfo* Info() const { return mInfo.get(); }
    // Every local variable: the parameters, the DIMmed and the implicit ones.
    const CVariableTable& Variables() const { return mVariables; }
    // The parameter names in parameter order; empty for the main procedure.
    const std::vector<CIdentifier>& ArgumentVariables() const { return mArgumentVariables; }
    // Executed from index 0; running past the last one returns.
    const std::vector<CInstructionPtr>& Instructions() const { return mInstructions; }
    std::int32_t StackSize() const { return mStackSize; }

private:
    std::optional<CIdentifier> mName;
    CProcedureInfoPtr mInfo;
    CVariableTable mVariables;
    std::vector<CIdentifier> mArgumentVariables;
    std::vector<CInstructionPtr> mInstructions;
    std::int32_t mStackSize;
};

using CProcedurePtr = std::shared_ptr<const CProcedure>;

} // namespace QBasic::Program
