#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/CProcedure.h"
#include "qbasic/Program/CVariableTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace QBasic::Program
{

// A parsed program: the main procedure, the SUBs and FUNCTIONs by name and by index, and
// the shared variables. The parser fills it; afterwards it is shared read-only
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
    // Every SUB and FUNCTION has an index, given in the order of declaration (0, 1, ...) so
    // that call sites compiled before its body can hold it: a run then reaches the called
    // procedure's code and frames by position, without a lookup by name.
    std::int32_t ProcedureCount() const { return static_cast<std::int32_t>(mIndexed.size()); }
    // The index of a declared SUB or FUNCTION, or -1.
    std::int32_t ProcedureIndex(const CIdentifier& aName) const;
    // The SUB or FUNCTION of that index; null while it has no body. Requires a valid index.
    const CProcedure* Procedure(std::int32_t aIndex) const;
    // Gives the next index to a name that has none yet and returns it.
    std::int32_t DeclareProcedure(const CIdentifier& aName);
    const CVariableTable& SharedVariables() const { return *mSharedVariables; }

    // Without a name: the main procedure (added once). With a name: a SUB or
    // FUNCTION, whose name must be new; it is declared here unless it was before. See
    // CProcedure for the arguments.
    void AddProcedure(std::optional<CIdentifier> aName, CProcedureInfoPtr aInfo, CVariableTable aVariables,
                      std::vector<CIdentifier> aArgumentVariables, std::vector<CInstructionPtr> aInstructions,
                      std::int32_t aStackSize);
    // Replaces the shared declarations. The parser may keep appending to the table
    // it hands over until parsing ends (DIM SHARED inside later procedures).
    void SetSharedVariables(CVariableTablePtr aSharedVariables);

private:
    CProcedurePtr mMainProcedure;
    std::unordered_map<CIdentifier, CProcedurePtr> mProcedures;
    std::unordered_map<CIdentifier, std::int32_t> mIndexes;
    std::vector<const CProcedure*> mIndexed; // by index
    CVariableTablePtr mSharedVariables;
};

using CProgramPtr = std::shared_ptr<const CProgram>;

} // namespace QBasic::Program
