#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/CProcedure.h"
#include "qbasic/Program/CVariableTable.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace QBasic::Program
{

// A parsed program: the main procedure, the SUBs and FUNCTIONs by name and the
// shared variables. The parser fills it; afterwards it is shared read-only
// (std::shared_ptr<const CProgram>) with every interpreter that runs it.
class CProgram
{
public:
    CProgram();

    // Requires that the main procedure has been added.
    const CProcedure& MainProcedure() const;
    const std::unordered_map<CIdentifier, CProcedurePtr>& Procedures() const { return mProcedures; }
    // The SUB or FUNCTION of that name (case and suffix ignored), or null.
    const CProcedure* FindProcedure(const CIdentifier& aName) const;
    const CVariableTable& SharedVariables() const { return *mSharedVariables; }

    // Without a name: the main procedure (added once). With a name: a SUB or
    // FUNCTION, whose name must be new. See CProcedure for the arguments.
    void AddProcedure(std::optional<CIdentifier> aName, CProcedureInfoPtr aInfo, CVariableTable aVariables,
                      std::vector<CIdentifier> aArgumentVariables, std::vector<CInstructionPtr> aInstructions,
                      std::int32_t aStackSize);
    // Replaces the shared declarations. The parser may keep appending to the table
    // it hands over until parsing ends (DIM SHARED inside later procedures).
    void SetSharedVariables(CVariableTablePtr aSharedVariables);

private:
    CProcedurePtr mMainProcedure;
    std::unordered_map<CIdentifier, CProcedurePtr> mProcedures;
    CVariableTablePtr mSharedVariables;
};

using CProgramPtr = std::shared_ptr<const CProgram>;

} // namespace QBasic::Program
